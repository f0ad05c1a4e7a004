/*
 * Joins the life maximum and the refill currency into one debug line.
 */
#include "game/core/remote/records/RLifeData.h"

#include "base/Text.h"

namespace GameRemoteData {

std::string RLifeData::Debug() const {
    // With 5 lives and the currency "Gems" the text is "MaxLives5/ sinkamount Gems"; the refill
    // price itself is left out.
    return "MaxLives" + ToText(maximumLives.lifeValue) + "/ sinkamount " + sinkAmount.currencyType;
}

} // namespace GameRemoteData
