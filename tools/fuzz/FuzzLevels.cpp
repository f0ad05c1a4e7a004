// A level table as the game reads one that was downloaded: it is read whole or refused with a FormatError (the
// game then plays the built-in list), and every row it gives keeps its values through the level's JSON copy.
#include "fuzz/FuzzTarget.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "game/kitchen/level/LevelDataCreator.h"

#include <cstdio>
#include <cstdlib>

FUZZ_TARGET(levels) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    List<Shared<LevelData>> rows;
    try {
        rows = CSVImport::LevelDataCreator::CreateLevelDataFromCSV(text);
    } catch (const FormatError&) {
        return 0;
    }
    for (const auto& row : rows) {
        if (!row) {
            std::fprintf(stderr, "a level table gave an empty row\n");
            std::abort();
        }
        row->GetTotalTutorialCustomers();
        std::string json = ToJson(*row);
        std::string again;
        try {
            again = ToJson(FromJson<LevelData>(json));
        } catch (const FormatError& e) {
            again = e.what();
        }
        if (again != json) {
            std::fprintf(stderr, "a level row did not read back as written:\n%s\n%s\n", json.c_str(), again.c_str());
            std::abort();
        }
    }
    return 0;
}
