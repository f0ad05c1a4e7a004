/*
 * Gives the targets the folder in PANTROVA_SOURCE_DIR, a macro that must be defined when this
 * compiles.
 */
#include "fuzz/FuzzTarget.h"

const char* fuzz::SourceFolder() {
    return PANTROVA_SOURCE_DIR;
}
