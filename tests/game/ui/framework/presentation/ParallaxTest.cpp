/*
 * Checks that parallax layers move while the handler's event screen is shown and return to their
 * starting places when it is hidden.
 */
#include "game/core/foundation/FoundationFixture.h"
#include "game/ui/framework/presentation/ParallaxHandler.h"

#include <gtest/gtest.h>

TEST(ParallaxHandler, LayersRunWhileTheEventScreenShowsAndGoBackWhenItHides) {
    foundation_test::Services services;
    auto handler = Object::Create("Parallax")->AddComponent<ParallaxHandler>();
    auto layer = Object::Create("Layer");
    layer->transform().localPosition = {3, 2, 0};
    // The entry without an object is left out when the layers are gathered, so one remains.
    handler->ParallaxObjectList = {{layer, 2}, {Ref<Object>(), 1}};
    services.RunFrames(2);
    EXPECT_FALSE(handler->IsRunning());

    auto screen = Object::Create("EventScreen");
    handler->eventScreen = screen;
    services.RunFrames(2);
    EXPECT_TRUE(handler->IsRunning());
    EXPECT_EQ(handler->_parallaxEffectClassObject.size(), 1u);
    // The layer has moved left from 3 to 1; hiding the screen must bring it back to 3.
    EXPECT_FLOAT_EQ(layer->transform().localPosition.x, 1.0f);

    screen->SetActive(false);
    services.RunFrames(2);
    EXPECT_FALSE(handler->IsRunning());
    EXPECT_FLOAT_EQ(layer->transform().localPosition.x, 3.0f);
}
