#pragma once
#include "base/Containers.h"
#include "base/Random.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/ControlEvent.h"

#include <string>

class CharacterHandler;
class SpriteRenderer;

/// One step of a scripted walk: where it starts, how the character looks and waits there, and what the scene does
/// when the character is placed there (a door opening, for one).
struct WalkDetails {
    Ref<Object> _waypoint;
    bool isFlip = false;
    /// Inside the restaurant a character takes the inside depth and scale.
    bool isCustomerInsideResturant = false;
    /// Looped while walking on to the next step.
    std::string _animationName;
    float _waitTime = 0;
    std::string _waitanimationName;
    ControlEvent<> _destinationReachedCallback;
    RECORD(WalkDetails, _waypoint, isFlip, isCustomerInsideResturant, _animationName, _waitTime, _waitanimationName,
           _destinationReachedCallback)
};

/// A named scripted walk, its steps in order.
struct walkingPath {
    std::string _pathID;
    List<WalkDetails> characterwalkPath;
    RECORD(walkingPath, _pathID, characterwalkPath)
};

/// The restaurant between levels: diners at the chairs with a dish each, passers-by on the street, and guests who
/// walk in through the door along scripted paths.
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
    bool canCreateRestrauntWalkingCustomers = true;
    List<walkingPath> listOfCharacterWalkingPath;
    float CustomerZvalueOutside = 0, CustomerZvalueInside = 0;
    float CustomerScaleOutside = 1, CustomerScaleInside = 1;
    Ref<SpriteRenderer> doorImage;
    std::string closeDoorImage, openDoorImage;
    int numberOfCustomerUsingDoor = 0;

    List<Ref<Object>> createdObjectsList;
    List<Ref<Object>> sittingCustomerList;
    List<Ref<Object>> sittingCustomerFoodList;
    List<int> sittingLayout;
    List<Ref<Object>> walkingInCustomerList;
    /// The walking-in customers' speed factors, kept while the UI tutorial holds them.
    List<float> walkingInCustomerMaxSpeed;
    List<RoutineHandle> customerAnimationRoutine;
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
    /// No door user yet, then one guest walking in along a random path.
    void CreateResturantWalkingCustomer();
    void GenerateWalkingCustomer();
    /// For the paths' scene actions: the door opens after `delay` seconds for its first user and closes when its
    /// last user has passed.
    void DoorOpen(float delay);
    void DoorClose();
    /// Held and let go by the UI tutorials: the walking-in guests stop where they are, the diners too when
    /// `pauseSitting` is set.
    void PauseAllCustomers(bool pauseSitting);
    void ResumeAllCustomers();

    // The tours' characters: copies of the tutorial characters walked along the tutorial paths.
    static constexpr const char* TutorialStartMark = "TutorialStart_";
    static constexpr const char* TutorialEndMark = "TutorialEnd_";
    /// Path numbers from this one on name the tours' paths.
    static constexpr int TutorialPaths = 1000;
    Ref<Object> tutorialChef;
    /// Templates of the tours' characters, each found by its object name.
    List<Ref<Object>> tutorialCharacters;
    /// The walking paths of the tours' characters.
    List<walkingPath> listOfTutorialWalkingPath;
    Ref<Object> assistant;
    void SetCharacterInBarkTutorial(const std::string& characterName, int pathIndex);
    void SetCharacterForDanceTutorial(const std::string& characterName, int pathIndex);
    void SetAssistantInBarkTutorial(const std::string& characterName, int pathIndex);
    void SetChefInBarkTutorial(const std::string& characterName, int pathIndex);
    /// Nothing takes a tour's character out again.
    void SetCharacterOutBarkTutorial() {}
    void SetPlayerInBarkTutorial();
    void ShowCharacterBark(const std::string& tooltipKey);
    void HideCharacterBark();
    /// Ends the tour step that waited for a tutorial character to reach the end of its path.
    void CallbackForNextTutorial();
    const List<walkingPath>& PathsOf(int path) const {
        return path >= TutorialPaths ? listOfTutorialWalkingPath : listOfCharacterWalkingPath;
    }

private:
    Routine StartNPCWithDelay();
    Routine PassersBy();
    Routine WalkStep(Ref<Object> character, int path, int step);
    Routine DepthAlongSegment(Ref<Object> character, int path, int step);
    Routine OpenDoorAfter(float delay);
    void AddFoodItemToCustomer(const Ref<Object>& character, bool flip);
    /// A random walking template whose guest is neither seated nor out walking, so that nobody shows twice; the
    /// walking and sitting lists name the same guests in the same order. With everyone out already, -1: nobody more
    /// walks until a guest is free again. The draw comes from the passers-by's own sequence for a passer-by, else
    /// from the game's.
    int PickWalkingTemplate(bool passerBy);
    void Forget(const Ref<Object>& gone);
    void Prune();

    /// The guests out walking now, with the walking template each was made from.
    List<std::pair<Ref<Object>, int>> walkersOut;
    /// The passers-by come on a timer that stops while the restaurant is hidden, so their draws have a sequence of
    /// their own: however long the player stays, the kitchen's guests draw what they would have drawn.
    RandomStream passerByRandom{"passers-by"};

public:
    AUTHORED(NPCHandler, minSittingCustomers, maxSittingCustomers, sittingCustomersToCreate, chairSlots,
             chairToCharacterOffset, foodItemList, foodItemOffset, createWalkingCustomers, walkingCustomersToCreated,
             walkStartObject, walkEndobject, delay, maxWalkingCustomers, orderInLayer, ParallaxFaxtor, doorImage,
             closeDoorImage, openDoorImage, canCreateRestrauntWalkingCustomers, listOfCharacterWalkingPath,
             CustomerZvalueOutside, CustomerZvalueInside, CustomerScaleOutside, CustomerScaleInside, tutorialCharacters,
             listOfTutorialWalkingPath, assistant)
    FIELD_MARKS(NPCHandler, Sprite(closeDoorImage), Sprite(openDoorImage))
    OPERATIONS(NPCHandler, DoorOpen, DoorClose)
};
