/*
 * Decides whether a poster or curtain id stands for an empty place, by building the id expected
 * for a world and cuisine and comparing the text. World and cuisine count from zero, while the
 * numbers in the ids count from one. The spelling differs between restaurants, with or without
 * leading zeros and underscores, so branches that look alike are not interchangeable.
 */
#include "game/upgrades/decor/DecorDefaults.h"

#include "base/Text.h"
#include "game/core/persistence/DataProvider.h"

namespace UI {

namespace {

std::string N(int x) {
    return std::to_string(x);
}

std::string NN(int x) {
    return Format("{0:D2}", x);
}

// World 0, cuisine 2 gives "W01_C03".
std::string CuisineId(int w, int c) {
    return "W" + NN(w + 1) + "_C" + NN(c + 1);
}

// Falls back to 0, the first world, while there is no data provider.
int World() {
    auto* facade = DataProvider::instance.TryGet();
    return facade ? facade->worldNumber() : 0;
}

int Cuisine() {
    auto* facade = DataProvider::instance.TryGet();
    return facade ? facade->cuisineNumber() : 0;
}

} // namespace

bool IsDefaultPosterID(const std::string& id, int w, int c) {
    if (id == "NULL" || id == CuisineId(w, c) + "_Poster_Default") return true;
    std::string fixed;
    // The exact pairs come before the broad test below, which world 1 would also meet.
    if (w == 1 && c == 3)
        fixed = "W" + N(2) + "C" + N(4) + "_WallDecor_00";
    else if (w == 1 && c == 2)
        fixed = "W" + NN(2) + "_C" + NN(3) + "_Poster_L0";
    else if (c > 1 || w >= 1)
        fixed = "W" + NN(w + 1) + "C" + NN(c + 1) + "_WallDecor_Default";
    else
        fixed = "DecorMarketScreen_W" + NN(w + 1) + "_C" + NN(c + 1) + "_DecorPoster1";
    return id == fixed;
}

bool IsDefaultCurtainsID(const std::string& id, int w, int c) {
    if (id == "NULL") return true;
    // In this restaurant "NULL" is the only id that means no curtains.
    if (w == 1 && c == 1) return false;
    if (id == CuisineId(w, c) + "_Curtain_Default") return true;
    std::string fixed;
    // World 0, cuisine 2 takes this form: "W1C3_Curtains_Default".
    if ((c < 2 && w > 0) || (c == 2 && w == 0))
        fixed = "W" + N(w + 1) + "C" + N(c + 1) + "_Curtains_Default";
    else if (w == 1 && c == 3)
        fixed = "W" + NN(2) + "_C" + NN(4) + "_Curtains_00";
    else if (w == 0 && c == 1)
        fixed = "W" + NN(1) + "C" + NN(2) + "_Curtains_Default";
    else
        fixed = "W" + NN(w + 1) + "_C" + NN(c + 1) + "_Curtains_Default";
    return id == fixed;
}

std::string GetDefaultPosterID(int w, int c) {
    // World 0, cuisine 3 gives "W1C4_WallDecor_00".
    if (c == 3 || w == 1) return "W" + N(w + 1) + "C" + N(c + 1) + "_WallDecor_00";
    if (c > 1 || w >= 1) return "W" + N(w + 1) + "C" + N(c + 1) + "_WallDecor_Default";
    return "DecorMarketScreen_W" + NN(w + 1) + "_C" + NN(c + 1) + "_DecorPoster1";
}

bool IsDefaultPosterID(const std::string& id) {
    return IsDefaultPosterID(id, World(), Cuisine());
}

bool IsDefaultCurtainsID(const std::string& id) {
    return IsDefaultCurtainsID(id, World(), Cuisine());
}

std::string GetDefaultPosterID() {
    return GetDefaultPosterID(World(), Cuisine());
}

} // namespace UI
