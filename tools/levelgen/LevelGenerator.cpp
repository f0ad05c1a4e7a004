#include "levelgen/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace levelgen {

std::uint64_t Dice::Next() {
    // splitmix64: small, fast and the same everywhere.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int DishValue(const CuisineDescription& description, const DishDescription& dish) {
    int value = 0;
    for (const auto& step : dish.steps)
        if (auto s = description.Station(step)) value += s->coins;
    return value;
}

namespace {

int RoundTo(double value, int step) {
    return std::max(step, static_cast<int>(std::lround(value / step)) * step);
}

const char* KindFor(const std::string& goal) {
    if (goal == "SERVEDRINKS") return "drink";
    if (goal == "SERVESNACKS") return "snack";
    if (goal == "SERVEMAINDISH") return "main";
    return nullptr;
}

/// Picks the goal used longest ago (never used counts as longest), ties broken by the dice.
std::string LeastRecent(const std::vector<std::string>& options, const std::map<std::string, int>& lastUsed,
                        Dice& dice) {
    int best = 1 << 30;
    std::vector<std::string> ties;
    for (const auto& o : options) {
        auto it = lastUsed.find(o);
        int when = it == lastUsed.end() ? -1 : it->second;
        if (when < best) {
            best = when;
            ties = {o};
        } else if (when == best) {
            ties.push_back(o);
        }
    }
    return ties.empty() ? std::string() : ties[static_cast<std::size_t>(dice.Below(static_cast<int>(ties.size())))];
}

class Generator {
public:
    explicit Generator(const CuisineDescription& description, std::uint64_t salt)
        : description(description), dice(description.seed + salt) {
        nameTurn = dice.Below(static_cast<int>(description.customers.size()));
    }

    /// `n` the level number; `endless` plays at the top with everything open and nothing new.
    LevelRow Level(int n, bool hard, bool endless) {
        int last = description.levels;
        int at = endless ? last : n;
        double x = last > 1 ? static_cast<double>(at - 1) / (last - 1) : 1.0;
        if (hard)
            x = std::min(1.0, x + 0.15);
        else if (afterHard)
            x = std::max(0.0, x - 0.08);
        afterHard = hard;
        if (endless) x = std::min(1.0, 0.9 + 0.1 * dice.Unit());
        bool easy = !endless && n <= description.easyUntil;

        LevelRow row;
        row.number = n;
        row.difficulty = hard || endless ? "HARD" : easy ? "EASY" : "NORMAL";

        const ScriptedLevel* script = nullptr;
        for (const auto& s : description.scripted)
            if (!endless && s.level == n) script = &s;

        // The last level asks for coins, the goal upgrades raise: a kitchen left as it came cannot pay it.
        bool final = !endless && n == description.levels;
        row.goal = script && script->goal ? *script->goal : MainGoal(at, endless, hard, final);
        std::string sub = endless || !script ? SubGoal(at, endless, x) : "NA";
        const DishDescription* fresh = nullptr;
        if (!endless)
            for (const auto& d : description.menu)
                if (d.level == n) fresh = &d;

        // A calmed level keeps the pace and the clock of the orders first drawn: the time the kitchen would need.
        int paceItems = -1;
        if (script) {
            for (const auto& c : script->customers)
                row.customers.push_back({c.type, c.name, c.orders, c.trigger, c.hold, c.tutorial, c.seated});
            row.readyFood = script->readyFood;
        } else {
            Customers(row, at, x, easy, fresh, KindFor(sub), endless);
            // After the dice are cast, so the other levels stay as they were.
            if (description.calmOneFaultLevels && FailsOnOneFault(sub)) {
                paceItems = 0;
                for (const auto& c : row.customers)
                    paceItems += static_cast<int>(c.orders.size());
                Calm(row, ArrivingAt(description.customerTypes, at, endless));
            }
        }

        int items = 0, coins = 0;
        std::map<std::string, int> byKind;
        for (const auto& c : row.customers)
            for (const auto& o : c.orders) {
                ++items;
                if (auto d = description.Dish(o)) {
                    coins += DishValue(description, *d);
                    ++byKind[d->kind];
                }
            }
        int count = static_cast<int>(row.customers.size());
        int pace = paceItems >= 0 ? paceItems : items;
        double share = description.goalShare.At(x);
        if (script && script->target)
            row.target = *script->target;
        else
            row.target = MainTarget(row.goal, count, items, coins,
                                    final && row.goal == "COINS" ? description.finalGoalShare : share);

        if (sub != "NA") {
            row.sub = sub;
            row.subTarget = SubTarget(sub, count, byKind, share, x);
            if (row.subTarget <= 0) row.sub = "NA", row.subTarget = 0;
        }
        if (row.sub != "NA") subUsed[row.sub] = n + (endless ? 1000 : 0);
        if (!script) Tertiary(row, at, x, count, byKind, share, endless);

        // A newcomer's first levels go at the newcomer's pace where the curve's is quicker.
        double onCurve = description.secondsPerItem.At(x);
        bool newcomer = !endless && n >= description.newcomer.from && n <= description.newcomer.until;
        double perItem = newcomer ? std::max(onCurve, description.newcomer.secondsPerItem) : onCurve;
        auto gap = [&](double seconds) {
            if (script && script->waveSpeed) return *script->waveSpeed;
            for (const auto& r : description.retuned)
                if (!endless && r.level == n) return r.waveSpeed;
            return WaveSpeed(x, seconds, hard, easy, pace, count, row.sub);
        };
        // The clock lets every guest come in and the last one be served.
        auto clock = [&](double seconds, int wave) {
            if (script && script->time) return *script->time;
            return std::max(45, RoundTo(std::max(15 + pace * seconds * (hard ? 0.95 : 1.0),
                                                 count * (wave + kGuestWalkSeconds) + 20.0),
                                        5));
        };
        row.waveSpeed = gap(perItem);
        row.time = clock(perItem, row.waveSpeed);
        row.curveTime = clock(onCurve, gap(onCurve));
        Powerups(row, at, hard || endless);
        return row;
    }

private:
    /// The seconds between two arrivals, less the guest's walk in: no shorter than the curve's, and as long as the
    /// kitchen needs for what a guest orders (the seconds one item takes, `perItem`), so the seats do not fill faster
    /// than one chef serves them. A hard level leaves a little less; a level that fails on one angry guest or one lost
    /// food leaves much more, so that no guest waits long. The easy levels, which hold the first lessons, keep the
    /// curve's gap: the combo lesson fills its bar only when guests are served close together.
    int WaveSpeed(double x, double perItem, bool hard, bool easy, int items, int count, const std::string& sub) const {
        if (easy) return std::max(1, static_cast<int>(std::lround(description.waveSpeed.At(x))));
        double perGuest = count > 0 ? static_cast<double>(items) / count : 1.0;
        double pace = hard ? 0.9 : 1.0;
        if (FailsOnOneFault(sub)) pace *= 1.7;
        double gap = perGuest * perItem * pace - kGuestWalkSeconds;
        return std::max(1, static_cast<int>(std::lround(std::max(description.waveSpeed.At(x), gap))));
    }
    static bool FailsOnOneFault(const std::string& sub) {
        return sub == "ANGRYCUSTOMERS" || sub == "ANGRYTHREASHOLD" || sub == "TRASH" || sub == "BURNEDITEMS";
    }

    /// Leaves each guest one order and turns the guests who lose patience faster than a plain one, or who change,
    /// hide or judge their order, into plain guests; a type the level brings in stays, as its lesson needs it.
    static void Calm(LevelRow& row, const Arrival* newType) {
        static const std::set<std::string> quick = {"VIP",        "PICKYCUSTOMER",   "FRESHFOODONLY",
                                                    "INDECISIVE", "ORDERFORGETTING", "SPECIAL"};
        for (auto& c : row.customers) {
            if (c.orders.size() > 1) c.orders.resize(1);
            if (quick.contains(c.type) && !(newType && c.type == newType->name)) c.type = "NORMAL";
        }
    }

    /// The shortest walk of a guest to a seat, which the kitchen adds to each wave.
    static constexpr double kGuestWalkSeconds = 2;

    std::vector<std::string> Open(const std::vector<Arrival>& list, int at) const {
        std::vector<std::string> open;
        for (const auto& a : list)
            if (a.level <= at) open.push_back(a.name);
        return open;
    }
    const Arrival* ArrivingAt(const std::vector<Arrival>& list, int n, bool endless) const {
        if (endless) return nullptr;
        for (const auto& a : list)
            if (a.level == n) return &a;
        return nullptr;
    }

    std::string MainGoal(int at, bool endless, bool hard, bool last) {
        std::string goal;
        auto open = Open(description.mainGoals, at);
        bool coins = std::find(open.begin(), open.end(), "COINS") != open.end();
        if (auto a = ArrivingAt(description.mainGoals, at, endless))
            goal = a->name;
        else if (last && coins)
            goal = "COINS";
        else {
            // A hard level asks for coins when it can: the goal that rewards a kitchen fully in use.
            if (hard && coins && mainUsed["COINS"] < at - 2)
                goal = "COINS";
            else
                goal = LeastRecent(open, mainUsed, dice);
        }
        mainUsed[goal] = at + (endless ? 1000 + static_cast<int>(mainUsed.size()) : 0);
        return goal;
    }

    std::string SubGoal(int at, bool endless, double x) {
        if (auto a = ArrivingAt(description.subGoals, at, endless)) return a->name;
        auto open = Open(description.subGoals, at);
        if (open.empty() || dice.Unit() > 0.45 + 0.45 * x) return "NA";
        return LeastRecent(open, subUsed, dice);
    }

    static int MainTarget(const std::string& goal, int customers, int items, int coins, double share) {
        // A customer or a dish may be missed even early on: the share is rounded, not raised.
        if (goal == "SERVECUSTOMERS") return std::max(1, static_cast<int>(std::lround(customers * share)));
        if (goal == "SERVEDISHES") return std::max(1, static_cast<int>(std::lround(items * share)));
        // Patience is banked in hearts: each served customer brings the hearts left of five, about two of them
        // when the seats are full.
        if (goal == "PATIENCE") return RoundTo(customers * 2.0 * share, 1);
        // Coins: each item pays its value and a tip of about its value again when served in good time.
        return RoundTo(coins * 2.0 * share, 5);
    }

    static int SubTarget(const std::string& sub, int customers, std::map<std::string, int>& byKind, double share,
                         double x) {
        if (auto kind = KindFor(sub)) return static_cast<int>(std::floor(byKind[kind] * share));
        // A guest leaves happy only when served within a few seconds of ordering; one chef manages that for about
        // one guest in five of a full house, and for more as the upgrades come.
        if (sub == "HAPPYCUSTOMERS") return std::max(1, static_cast<int>(std::lround(customers * (0.15 + 0.1 * x))));
        if (sub == "CUSTOMERSEXITED") return std::max(2, static_cast<int>(std::lround(customers * 0.2)));
        // The negative kinds fail the level on the first time they happen, so their target is one.
        return 1;
    }

    void Tertiary(LevelRow& row, int at, double x, int count, std::map<std::string, int>& byKind, double share,
                  bool endless) {
        std::vector<std::string> open;
        for (const auto& g : Open(description.tertiaryGoals, at))
            if (g != row.sub && g != row.goal) open.push_back(g);
        auto arriving = ArrivingAt(description.tertiaryGoals, at, endless);
        bool take = arriving ? arriving->name != row.sub && arriving->name != row.goal : dice.Unit() < 0.15 + 0.3 * x;
        if (open.empty() || !take) return;
        std::string goal = arriving && take ? arriving->name : LeastRecent(open, tertiaryUsed, dice);
        int target = goal == "SERVEDISHES" ? 0 : SubTarget(goal, count, byKind, share, x);
        if (goal == "SERVEDISHES") {
            for (auto& [kind, n] : byKind)
                target += n;
            target = static_cast<int>(std::ceil(target * share));
        }
        if (target <= 0) return;
        row.tertiary = goal;
        row.tertiaryTarget = target;
        tertiaryUsed[goal] = at;
    }

    void Customers(LevelRow& row, int at, double x, bool easy, const DishDescription* fresh, const char* needKind,
                   bool endless) {
        int count = std::max(1, static_cast<int>(std::lround(description.customerCount.At(x))));
        double perCustomer = easy ? 1.0 : description.ordersPerCustomer.At(x);
        std::vector<const DishDescription*> pool;
        for (const auto& d : description.menu)
            if (d.level <= at) pool.push_back(&d);
        std::vector<const DishDescription*> ofKind;
        for (auto d : pool)
            if (needKind && d->kind == needKind) ofKind.push_back(d);

        auto newType = ArrivingAt(description.customerTypes, at, endless);
        // A level that brings a customer type shows it alone among plain customers.
        std::vector<std::string> types;
        for (const auto& t : Open(description.customerTypes, at))
            if (t != "NORMAL" && !newType) types.push_back(t);

        int freshShare = fresh ? std::max(1, static_cast<int>(std::ceil(count * 0.4))) : 0;
        int kindShare = !ofKind.empty() ? std::max(2, static_cast<int>(std::ceil(count * 0.5))) : 0;
        for (int i = 0; i < count; ++i) {
            CustomerRow c;
            c.name =
                description
                    .customers[static_cast<std::size_t>(nameTurn++ % static_cast<int>(description.customers.size()))];
            if (newType && (i == 1 || (count == 1 && i == 0) || (count > 6 && i == count / 2 + 1)))
                c.type = newType->name;
            else if (!easy && i > 0 && !types.empty() && dice.Unit() < 0.05 + 0.2 * x)
                c.type = types[static_cast<std::size_t>(dice.Below(static_cast<int>(types.size())))];
            double whole = std::floor(perCustomer);
            int k = static_cast<int>(whole) + (dice.Unit() < perCustomer - whole ? 1 : 0);
            k = std::clamp(k, 1, 3);
            // The newcomer dish is the first customer's only order, then a good share of the others'.
            bool showFresh = fresh && (i == 0 || (freshShare > 0 && dice.Unit() < 0.6));
            if (fresh && i == 0) k = 1;
            if (showFresh) {
                c.orders.push_back(fresh->food);
                --freshShare;
            }
            if (kindShare > 0 && static_cast<int>(c.orders.size()) < k && (i > 0 || !fresh)) {
                c.orders.push_back(ofKind[static_cast<std::size_t>(dice.Below(static_cast<int>(ofKind.size())))]->food);
                --kindShare;
            }
            while (static_cast<int>(c.orders.size()) < k)
                c.orders.push_back(Pick(pool, at, endless)->food);
            row.customers.push_back(c);
        }
    }

    /// Dishes that came in lately are ordered more often than old ones.
    const DishDescription* Pick(const std::vector<const DishDescription*>& pool, int at, bool endless) {
        double total = 0;
        std::vector<double> weight;
        for (auto d : pool) {
            double w = !endless && at - d->level < 4 ? 2.5 : 1.0;
            weight.push_back(w);
            total += w;
        }
        double roll = dice.Unit() * total;
        for (std::size_t i = 0; i < pool.size(); ++i) {
            roll -= weight[i];
            if (roll < 0) return pool[i];
        }
        return pool.back();
    }

    void Powerups(LevelRow& row, int at, bool hard) {
        auto open = Open(description.powerups, at);
        if (open.empty()) return;
        std::vector<std::string> wish;
        if (hard) wish.push_back("INSTANTCOOKING");
        if (row.sub == "BURNEDITEMS") wish.push_back("NOBURN");
        if (row.goal == "COINS") wish.insert(wish.end(), {"COINDOUBLER", "TIPBOOST"});
        if (row.goal == "PATIENCE" || row.goal == "SERVECUSTOMERS") wish.push_back("SUPERSHOES");
        if (row.goal == "SERVEDISHES") wish.push_back("COOKINGBOOST");
        row.powerup = open.back();
        for (const auto& w : wish)
            if (std::find(open.begin(), open.end(), w) != open.end()) {
                row.powerup = w;
                break;
            }
        // Three are shown: the recommended one, then the others in the order they open, locked ones included,
        // so a player sees what is coming.
        std::vector<std::string> shown = {row.powerup};
        for (const auto& p : description.powerups)
            if (shown.size() < 3 && p.name != row.powerup) shown.push_back(p.name);
        row.visibility.clear();
        for (const auto& p : shown)
            row.visibility += (row.visibility.empty() ? "" : "-") + p;
    }

    const CuisineDescription& description;
    Dice dice;
    int nameTurn = 0;
    bool afterHard = false;
    std::map<std::string, int> mainUsed, subUsed, tertiaryUsed;
};

const char* Bool(bool b) {
    return b ? "True" : "False";
}

} // namespace

namespace {
/// A level is never shorter than the one before it: the load may ease after a hard level, the clock does not. The
/// newcomer's levels, up to `newcomerUntil`, may run longer than the ones after them, which carry on from the curve's
/// clock.
void NeverShorter(std::vector<LevelRow>& rows, int from, int newcomerUntil) {
    int curve = from;
    for (auto& row : rows) {
        curve = std::max(row.curveTime, curve);
        row.time = std::max(row.time, row.number <= newcomerUntil ? from : curve);
        from = row.time;
    }
}
} // namespace

std::vector<LevelRow> GenerateLevels(const CuisineDescription& description) {
    Generator gen(description, 0);
    std::vector<LevelRow> rows;
    std::set<int> hard(description.hard.begin(), description.hard.end());
    for (int n = 1; n <= description.levels; ++n)
        rows.push_back(gen.Level(n, hard.contains(n), false));
    NeverShorter(rows, 0, description.newcomer.until);
    return rows;
}

std::vector<LevelRow> GenerateEndless(const CuisineDescription& description) {
    Generator gen(description, 7919);
    std::vector<LevelRow> rows;
    for (int n = 1; n <= description.endlessLevels; ++n)
        rows.push_back(gen.Level(n, true, true));
    auto normal = GenerateLevels(description);
    NeverShorter(rows, normal.empty() ? 0 : normal.back().time, 0);
    return rows;
}

std::string WriteTable(const std::vector<LevelRow>& levels) {
    std::ostringstream out;
    out << "LevelNumber,LevelTime,Difficulty,CustomerCount,GoalType,GoalTarget,RecommendedPowerup,RetriesForDD,"
           "SubTarget,SubTargetGoal,TertiaryTarget,TertiaryTargetGoal,TutorialCustomers,WaveSpeed,PowerupVisibility,"
           "CustomerType,CustomerName,Order1,Order2,Order3,Order4,Order5,Combo1,Combo2,Combo3,Combo4,Combo5,"
           "LevelMode,Notes,TriggerName,TriggerAfterServed,HoldCustomerUntilServed,IsTutorialCustomer,"
           "ReadyFoodInHand1,ReadyFoodInHand2,ItemOnProcessStation1,TimeElapsedItem1,ItemOnProcessStation2,"
           "TimeElapsedItem2,IsCustomerAlreadyAtStation";
    for (const auto& l : levels) {
        int tutorials = 0;
        for (const auto& c : l.customers)
            tutorials += c.tutorial ? 1 : 0;
        auto food = [&](std::size_t i) { return i < l.readyFood.size() ? l.readyFood[i] : std::string("NULL"); };
        for (const auto& c : l.customers) {
            out << "\n"
                << l.number << ',' << l.time << ',' << l.difficulty << ',' << l.customers.size() << ',' << l.goal << ','
                << l.target << ',' << l.powerup << ",0," << l.sub << ',' << l.subTarget << ',' << l.tertiary << ','
                << l.tertiaryTarget << ',' << tutorials << ',' << l.waveSpeed << ',' << l.visibility << ',' << c.type
                << ',' << c.name;
            for (std::size_t i = 0; i < 5; ++i)
                out << ',' << (i < c.orders.size() ? c.orders[i] : "NULL");
            out << ",NULL,NULL,NULL,NULL,NULL,NORMAL,," << c.trigger << ",1," << Bool(c.hold) << ',' << Bool(c.tutorial)
                << ',' << food(0) << ',' << food(1) << ",NULL,0,NULL,0," << Bool(c.seated);
        }
    }
    return out.str();
}

} // namespace levelgen
