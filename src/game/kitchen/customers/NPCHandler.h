#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <string>

class CharacterHandler;
class SpriteRenderer;

/// The restaurant between levels: diners at the chairs with a dish each, and passers-by on the street.
class NPCHandler : public Component {
public:
    int minSittingCustomers = 3;
    int maxSittingCustomers = 10;
    List<Ref<Object>> sittingCustomersToCreate;
    /// The chairs; a chair whose first sprite is flipped faces the other way.
    List<Ref<Object>> chairSlots;
    Vec3 chairToCharacterOffset{0, 0.3f, 0};
    List<std::string> foodItemList;
    Vec3 foodItemOffset{0.6f, -0.2f, 0};
    bool createWalkingCustomers = true;
    List<Ref<Object>> walkingCustomersToCreated;
    Ref<Object> walkStartObject, walkEndobject;
    float delay = 4;
    int maxWalkingCustomers = 3;
    int orderInLayer = 0;
    float ParallaxFaxtor = 10;
    Ref<SpriteRenderer> doorImage;
    std::string closeDoorImage, openDoorImage;
    int numberOfCustomerUsingDoor = 0;

    List<Ref<Object>> createdObjectsList;
    List<Ref<Object>> sittingCustomerList;
    List<Ref<Object>> sittingCustomerFoodList;
    List<int> sittingLayout;
    int sittingCustomersCreated = 0;
    int walkingCustomerCount = 0;
    bool canCreateWalkingCustomer = false;
    bool isWalkCreationPaused = false;

    void StartNPCHandler();
    void CreateSittingCustomers();
    void WalkingCustomerCreator();
    void GenerateWalkingPasserBy();
    void RefreshFoodItemOnSittingCustomersAfterUpgrade();
    void HideAllCustomers();
    void ShowAllCustomers();
    void RemoveAllCustomers();
    void OnCustomerDestroyed();
    List<int> GetSittingLayout() const;

private:
    Routine StartNPCWithDelay();
    Routine PassersBy();
    void AddFoodItemToCustomer(const Ref<Object>& character, bool flip);
    void Forget(const Ref<Object>& gone);
    void Prune();

public:
    AUTHORED(NPCHandler, minSittingCustomers, maxSittingCustomers, sittingCustomersToCreate, chairSlots,
             chairToCharacterOffset, foodItemList, foodItemOffset, createWalkingCustomers, walkingCustomersToCreated,
             walkStartObject, walkEndobject, delay, maxWalkingCustomers, orderInLayer, ParallaxFaxtor, doorImage,
             closeDoorImage, openDoorImage)
};
