/*
 * Drives the guide's task steps, task list and progress lines by changing the game state they
 * watch and letting simulated time pass. TaskWorld builds that state with its screens hidden and
 * adds one level; a test adds steps, changes a screen, a flag, the coins or the stock, and reads
 * the guide's index, the visible task slots or the stored prefs. Polled steps look only at
 * intervals, so a change is followed by at least one interval. FirstAuction is followed through
 * its own task number, and MiniTaskSystem is tested in a bare world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionScreen.h"
#include "game/auction/AuctionUi.h"
#include "game/common/PlayerManager.h"
#include "game/guide/steps/AutoNextStep.h"
#include "game/guide/tasks/CarWheelTask.h"
#include "game/guide/tasks/EarnMoneyGuide.h"
#include "game/guide/tasks/FillingFuelGuide.h"
#include "game/guide/tasks/FirstAuction.h"
#include "game/guide/tasks/GuideItemLoadOnTruck.h"
#include "game/guide/tasks/GuideLoadItemTrigger.h"
#include "game/guide/tasks/InitTaskUI.h"
#include "game/guide/tasks/MiniTaskSystem.h"
#include "game/guide/tasks/PolledTaskSteps.h"
#include "game/player/vehicles/IdleVehicle.h"
#include "game/player/vehicles/VehicleManager.h"
#include "game/shop/ShopScreen.h"
#include "game/storage/Collectable.h"
#include "game/storage/DataManager.h"
#include "game/storage/StorageItemPack.h"
#include "game/storage/WonUnitKeeper.h"
#include "game/storage/interaction/Placeable.h"
#include "sdk/core/storage/StorageManager.h"
#include "tests/game/guide/GuideFixture.h"

namespace guide_test {
namespace {

// The guide world with the game state the task steps watch: the auction screens and manager, the driving
// controls, the shop screen, the catalogue, the stock and the coins. One level holds the step under test,
// then a step that waits far longer than any test.
class TaskWorld : public GuideWorld {
public:
    AuctionUi* auctionUi = nullptr;
    AuctionManager* auctions = nullptr;
    engine::GameObject* startScreen = nullptr;
    engine::GameObject* biddingScreen = nullptr;
    engine::GameObject* driving = nullptr;
    engine::GameObject* shop = nullptr;
    engine::GameObject* catalogue = nullptr;
    PlayerManager* player = nullptr;

    TaskWorld() {
        auctionUi = &world.Create("AuctionUi").AddComponent<AuctionUi>();
        startScreen = &world.Create("Start", &auctionUi->transform());
        // Both auction screens, like the driving, shop and catalogue objects below, start hidden,
        // since showing one is how a test meets a step's condition.
        startScreen->SetActive(false);
        auctionUi->startScreen = startScreen;
        biddingScreen = &world.Create("Bidding", &auctionUi->transform());
        biddingScreen->SetActive(false);
        auctionUi->auctionScreen = biddingScreen;
        popups->auctionUi = auctionUi;
        auctions = &world.Create("AuctionManager").AddComponent<AuctionManager>();
        driving = &world.Create("Driving");
        driving->SetActive(false);
        popups->vehicleControlUI = driving;
        shop = &world.Create("Shop");
        shop->SetActive(false);
        popups->shopScreen = &shop->AddComponent<ShopScreen>();
        catalogue = &world.Create("Catalogue");
        catalogue->SetActive(false);
        popups->auctionScreen = &catalogue->AddComponent<AuctionScreen>();
        // Later code reaches these two through Instance(), so they have to exist before a test
        // touches the stock or the coins.
        world.Create("DataManager").AddComponent<DataManager>();
        world.Create("StorageManager").AddComponent<VelmoraSDKSlim::StorageManager>();
        player = &world.Create("Player").AddComponent<PlayerManager>();
        AddLevel();
    }

    // Steps added earlier keep their lower indices, so the step under test is at 0 only when it is
    // the first one added.
    template <class T>
    T& Under() {
        T& step = AddStep<T>("Under test");
        AddStep<AutoNextStep>("Waiting").delay = 1000.0f;
        return step;
    }

    // A won unit's goods waiting at the origin, and the pickup parked `away` metres off along X, its load
    // bed 1.5 m behind its middle.
    void WinAUnit() {
        world.Create("WonUnitKeeper").AddComponent<WonUnitKeeper>();
        engine::GameObject& goods = world.Create("Contents");
        auto& pack = goods.AddComponent<StorageItemPack>();
        engine::GameObject& item = world.Create("Lamp", &goods.transform());
        pack.collectable.emplace_back(&item.AddComponent<Collectable>());
        WonUnitKeeper::Instance().RecordPurchase("Maple Lane", pack);
        world.Create("VehicleManager").AddComponent<VehicleManager>();
    }
    void ParkThePickup(float away) {
        // A second call replaces the pickup instead of moving it, so the step meets a newly parked
        // vehicle, as when the player drives off and gets out elsewhere.
        if (m_Pickup != nullptr) world.engine().world().Destroy(*m_Pickup);
        m_Pickup = &world.Create("Pickup");
        m_Pickup->transform().SetPosition({away, 0.0f, 0.0f});
        auto& parked = m_Pickup->AddComponent<IdleVehicle>();
        engine::GameObject& bed = world.Create("TruckPoint", &m_Pickup->transform());
        bed.transform().SetLocalPosition({0.0f, 1.0f, -1.5f});
        parked.truckPoint = &bed.transform();
    }

    void LoadOneItem() {
        engine::GameObject& item = world.Create("Item");
        item.SetActive(false);
        DataManager::Instance().collectables->emplace_back(&item.AddComponent<Collectable>());
    }

private:
    engine::GameObject* m_Pickup = nullptr;
};

// The two callbacks take the world as an argument because the cases are built when the suite is
// registered, before a test object exists. repeatSeconds is the time between the step's checks.
struct PolledCase {
    const char* name;
    std::function<void(TaskWorld&)> addStep;
    std::function<void(TaskWorld&)> makeConditionHold;
    double repeatSeconds;
};

class PolledTaskStepTest : public ::testing::TestWithParam<PolledCase>, public TaskWorld {};

TEST_P(PolledTaskStepTest, WaitsForItsConditionAndMovesOnAtTheNextCheck) {
    const PolledCase& test = GetParam();
    test.addStep(*this);
    // Twice the longest interval in the table, so the step has had time to look and find its
    // condition unmet before it is made to hold.
    world.StepSeconds(2.0);
    EXPECT_EQ(guide->currentStep, 0);
    test.makeConditionHold(*this);
    // One interval brings the next check whatever point in the interval the change fell on; the
    // two frames are slack for rounding to whole frames.
    world.StepSeconds(test.repeatSeconds + 2 * kFrame);
    EXPECT_EQ(guide->currentStep, 1);
    EXPECT_TRUE(StepShown(0, 1));
}

// Each case runs as its own test with a fresh world. The last argument turns the case's name into
// the test's name, so names must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EachGameCondition, PolledTaskStepTest,
    ::testing::Values(
        PolledCase{"ReachAuctionPoint", [](TaskWorld& w) { w.Under<ReachAuctionPoint>(); },
                   [](TaskWorld& w) { w.startScreen->SetActive(true); }, 0.25},
        // A player quick to start the bidding is past the start screen by the next check.
        PolledCase{"ReachAuctionPointAlreadyBidding", [](TaskWorld& w) { w.Under<ReachAuctionPoint>(); },
                   [](TaskWorld& w) { w.biddingScreen->SetActive(true); }, 0.25},
        PolledCase{"SignInAuction", [](TaskWorld& w) { w.Under<SignInAuction>(); },
                   [](TaskWorld& w) { w.auctions->isAuctionInProgress = true; }, 1.0},
        PolledCase{"WinAuction", [](TaskWorld& w) { w.Under<WinAuction>(); },
                   [](TaskWorld& w) { w.auctionUi->winStatus = true; }, 1.0},
        PolledCase{"PackItemsOnCar", [](TaskWorld& w) { w.Under<PackItemsOnCar>(); },
                   [](TaskWorld& w) { w.LoadOneItem(); }, 1.0},
        PolledCase{"EnterCar", [](TaskWorld& w) { w.Under<EnterCar>(); },
                   [](TaskWorld& w) { w.driving->SetActive(true); }, 1.0},
        // Got out in the car park first, 60 m off: only getting out in front of the unit counts.
        PolledCase{"ParkAtWonUnit",
                   [](TaskWorld& w) {
                       w.WinAUnit();
                       w.ParkThePickup(60.0f);
                       // 60 is beyond the limit of 25 and 20 is within it, so only the second
                       // parking meets the condition.
                       w.Under<ParkAtWonUnit>().distanceValue = 25.0f;
                   },
                   [](TaskWorld& w) { w.ParkThePickup(20.0f); }, 0.25},
        PolledCase{"GoToLocalPawnShop", [](TaskWorld& w) { w.Under<GoToLocalPawnShop>(); },
                   [](TaskWorld& w) { w.shop->SetActive(true); }, 1.0},
        PolledCase{"SellItemsOnPawnShop",
                   [](TaskWorld& w) {
                       // Set before the step is added, so that 300 is the amount it starts from
                       // and not itself a change.
                       VelmoraSDKSlim::StorageManager::Instance().SetCoinsAmount(300);
                       w.Under<SellItemsOnPawnShop>();
                   },
                   // Any change counts, a spend too.
                   [](TaskWorld&) { VelmoraSDKSlim::StorageManager::Instance().SetCoinsAmount(250); }, 1.0}),
    [](const ::testing::TestParamInfo<PolledCase>& info) { return std::string(info.param.name); });

class TaskListTest : public ::testing::Test, public TaskWorld {};

TEST_F(TaskListTest, OpeningAListStoresItsNumberFillsItAndMovesOn) {
    InitTaskUI& open = Under<InitTaskUI>();
    open.taskUI = taskUI;
    open.taskDetail = Tasks({"Open the catalogue", "Sign in", "Win"});
    open.intializeUi = 1;
    world.Step(2);
    EXPECT_EQ(prefs().GetInt("GuideUI"), 1);
    EXPECT_TRUE(open.isActive);
    // Three texts fill the first three of five slots. The outer parentheses stop the macro from
    // splitting the braced list at its commas.
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(taskUI->task[1]->text(), "Sign in");
    // -1 means that no task is done yet; completing the first brings it to 0.
    EXPECT_EQ(taskUI->currentTask, -1);
    EXPECT_EQ(guide->currentStep, 1);
}

TEST_F(TaskListTest, AStepOfAListNotOpenedInThisRunRebuildsItWithTheEarlierTasksDone) {
    // The list's opening step ran in an earlier run; this run starts at a later step.
    auto& open = world.Create("Opened earlier").AddComponent<InitTaskUI>();
    open.gameObject().SetActive(false);
    open.taskDetail = Tasks({"one", "two", "three", "four", "five"});
    Under<WinAuction>().initTaskUI = &open;
    // The same component as on the line above, reached through the level. indexUi is the index of
    // the last task already done, so 2 hides slots 0 to 2 and leaves 3 and 4.
    guide->guideLevels[0].level[0]->GetComponent<WinAuction>()->indexUi = 2;
    world.Step(2);
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{false, false, false, true, true}));
    EXPECT_EQ(taskUI->task[3]->text(), "four");
}

TEST_F(TaskListTest, ALaterListKeepsTheTaskStepsFromChangingIt) {
    // The test above leaves this pref unset and gets a rebuilt list; here 2 stands for a later
    // list, so the step's five tasks must not replace the single one shown.
    prefs().SetInt("GuideUI", 2);
    taskUI->Fill(*Tasks({"Earn money"}));
    auto& open = world.Create("Opened earlier").AddComponent<InitTaskUI>();
    open.gameObject().SetActive(false);
    open.taskDetail = Tasks({"one", "two", "three", "four", "five"});
    Under<WinAuction>().initTaskUI = &open;
    world.Step(2);
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(taskUI->task[0]->text(), "Earn money");
}

TEST_F(TaskListTest, EachListedStepShowsItsOwnTaskAsDoneOnceTheGameMetIt) {
    auto& open = AddStep<InitTaskUI>("Open");
    open.taskUI = taskUI;
    open.taskDetail = Tasks({"Walk to the site", "Win"});
    open.intializeUi = 1;
    auto& reach = AddStep<ReachAuctionPoint>("Reach");
    reach.initTaskUI = &open;
    // -1 since no task is done when this step begins; the step after it has 0, as the first task
    // is done by then.
    reach.indexUi = -1;
    auto& win = Under<WinAuction>();
    win.initTaskUI = &open;
    win.indexUi = 0;
    world.StepSeconds(2.0);
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{true, true, false, false, false}));
    startScreen->SetActive(true);
    world.StepSeconds(0.5);
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{false, true, false, false, false}));
    auctionUi->winStatus = true;
    world.StepSeconds(2.1);
    EXPECT_EQ(SlotsShown(), (std::vector<bool>(5, false)));
    EXPECT_EQ(guide->currentStep, 3);
}

TEST_F(TaskListTest, CompletingTasksHidesThemInTurnAndPastTheEndOnlyCounts) {
    taskUI->Fill(*Tasks({"a", "b"}));
    taskUI->ResetTask();
    taskUI->CompleteTask();
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{false, true, false, false, false}));
    // With the one above this makes seven completions, more than the two tasks and the five slots;
    // the counter still rises to 7.
    for (int i = 0; i < 6; ++i)
        taskUI->CompleteTask();
    EXPECT_EQ(taskUI->currentTask, 7);
    taskUI->currentTask = -1;
    taskUI->CompleteTask();
    EXPECT_EQ(taskUI->currentTask, 0);
}

TEST_F(TaskListTest, TheEarningGoalReplacesTheList) {
    taskUI->Fill(*Tasks({"a", "b", "c"}));
    Under<EarnMoneyGuide>();
    world.Step(2);
    EXPECT_EQ(taskUI->title->text(), "Earning");
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_EQ(taskUI->task[0]->text(), "Earn Money $5000");
    world.StepSeconds(3.0);
    EXPECT_EQ(guide->currentStep, 0);
}

class ProgressLineTest : public ::testing::Test, public TaskWorld {
protected:
    // The text can be read while its box is hidden, so whether the player sees it is checked apart
    // with BoxShown.
    std::string Line() const { return interactions->txtTaskList->text(); }
};

// The first percent comes at 1 s and one more each 0.1 s, so 100 falls at 1 + 99 x 0.1 = 10.9 s.
// The checks are at 0.99 s, 1.02 s, 10.82 s (99 percent, guide still waiting) and 11.02 s.
TEST_F(ProgressLineTest, FuelingCountsAPercentEveryTenthOfASecondFromTheFirstSecond) {
    Under<FillingFuelGuide>();
    world.StepSeconds(0.99);
    EXPECT_FALSE(BoxShown(interactions->txtTaskList));
    world.StepSeconds(0.03);
    EXPECT_EQ(Line(), "Fueling Progress 1%");
    EXPECT_TRUE(BoxShown(interactions->txtTaskList));
    world.StepSeconds(9.8);
    EXPECT_EQ(guide->currentStep, 0);
    world.StepSeconds(0.2);
    EXPECT_EQ(Line(), "Fueling Progress 100%");
    EXPECT_EQ(guide->currentStep, 1);
}

TEST_F(ProgressLineTest, ThreeItemsDroppedIntoTheBedAdvanceTheGuide) {
    GuideItemLoadOnTruck& load = Under<GuideItemLoadOnTruck>();
    load.totalObjects = 3;
    engine::GameObject& bed = world.Create("Bed");
    bed.transform().SetPosition({0.0f, 1.0f, 0.0f});
    bed.AddComponent<engine::BoxCollider>().SetSize({2.0f, 1.0f, 2.0f});
    bed.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    // The links go both ways: the trigger component holds the step to count for, and the step
    // holds the bed's transform. Both are set before the first frame.
    bed.AddComponent<GuideLoadItemTrigger>().ItemLoadOnTruck = &load;
    load.trigger = &bed.transform();
    world.Step();
    EXPECT_EQ(Line(), "Items Collected: 0 / 3");

    for (int item = 0; item < 3; ++item) {
        engine::GameObject& box = world.Create("Box " + std::to_string(item));
        box.SetLayer(Placeable::kItemLayer);
        box.transform().SetPosition({0.0f, 1.2f, 0.0f});
        box.AddComponent<engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
        // Without gravity the box stays at height 1.2, inside the bed, through the frames between
        // the checks.
        box.AddComponent<engine::Rigidbody>().SetUseGravity(false);
        // Carried into the bed: it only counts once the hand lets go.
        player->objectHolder = &box.transform();
        world.Step(5);
        EXPECT_EQ(load.collectedObjects, item);
        player->objectHolder.Reset();
        world.Step(5);
        EXPECT_EQ(load.collectedObjects, item + 1);
        // Moved out so that the next box meets an empty bed. Leaving does not take the count back,
        // as the next round checks.
        box.transform().SetPosition({10.0f, 1.2f, 0.0f});
        world.Step(5);
    }
    EXPECT_EQ(Line(), "Items Collected: 3 / 3");
    EXPECT_EQ(guide->currentStep, 1);
}

TEST_F(ProgressLineTest, EachHiddenWheelCountsAndTheFourthEndsTheStep) {
    CarWheelTask& wheels = Under<CarWheelTask>();
    std::array<engine::GameObject*, 4> wheel{};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& holder = world.Create("Holder " + std::to_string(i));
        // Only the holder is hidden while the wheel's own flag stays on, so activeInHierarchy
        // below tells whether the step has opened the holder. At the start it opens the first and
        // not the second.
        holder.SetActive(false);
        wheel[i] = &world.Create("Wheel " + std::to_string(i), &holder.transform());
        wheels.wheel[i] = wheel[i];
    }
    engine::GameObject& stand = world.Create("Stand");
    wheels.bottomStand = &stand;
    world.Step(2);
    EXPECT_TRUE(wheel[0]->activeInHierarchy());
    EXPECT_FALSE(wheel[1]->activeInHierarchy());
    EXPECT_EQ(Line(), "Wheels Attached: 0 / 4");
    for (int i = 0; i < 4; ++i) {
        wheel[i]->SetActive(false);
        world.Step(2);
    }
    EXPECT_EQ(Line(), "Wheels Attached: 4 / 4");
    EXPECT_FALSE(stand.activeSelf());
    EXPECT_EQ(guide->currentStep, 1);
}

// Each Receiver call counts one task and shows the next. The third call has no next task to show:
// the count still reaches 3 and the last task stays visible.
TEST(MiniTaskSystemTest, EachTapShowsTheNextTaskAndATapPastTheEndIsHarmless) {
    testing_support::TestWorld world;
    auto& chain = world.Create("Chain").AddComponent<MiniTaskSystem>();
    std::vector<engine::GameObject*> tasks;
    for (int i = 0; i < 3; ++i) {
        tasks.push_back(&world.Create("Task " + std::to_string(i)));
        tasks.back()->SetActive(i == 0);
        chain.task.emplace_back(tasks.back());
    }
    world.Step();
    chain.Receiver(*tasks[0]);
    EXPECT_TRUE(tasks[1]->activeSelf());
    EXPECT_FALSE(tasks[2]->activeSelf());
    chain.Receiver(*tasks[1]);
    chain.Receiver(*tasks[2]);
    EXPECT_TRUE(tasks[2]->activeSelf());
    EXPECT_EQ(chain.completedTask, 3);
}

class FirstAuctionTest : public ::testing::Test, public TaskWorld {
protected:
    // Base classes are built before members, so world is ready when this initializer uses it.
    FirstAuction& tracker = world.Create("Tracker").AddComponent<FirstAuction>();

    FirstAuctionTest() {
        tracker.taskUI = taskUI;
        tracker.taskDetail = Tasks({"Open the catalogue", "Drive", "Reach the site", "Win"});
    }
};

TEST_F(FirstAuctionTest, TheFourTasksAreDoneInOrderAndTheProgressIsStored) {
    world.Step();
    EXPECT_EQ(tracker.currentTaskIndex, 1);
    // Task 2's condition first: nothing happens until task 1 is done.
    driving->SetActive(true);
    world.StepSeconds(1.5);
    EXPECT_EQ(tracker.currentTaskIndex, 1);
    // Taken back, so that task 2 has to be met again in its turn.
    driving->SetActive(false);

    catalogue->SetActive(true);
    world.StepSeconds(1.0);
    // The pref holds the number of the task to do next, counted from 1: 2 after the first task,
    // and 5 once all four are done, when the tracker's own index goes to 0.
    EXPECT_EQ(prefs().GetInt("FirstAuction"), 2);
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{false, true, true, true, false}));
    driving->SetActive(true);
    world.StepSeconds(1.0);
    startScreen->SetActive(true);
    world.StepSeconds(1.0);
    auctionUi->winStatus = true;
    world.StepSeconds(1.0);
    EXPECT_EQ(prefs().GetInt("FirstAuction"), 5);
    EXPECT_EQ(tracker.currentTaskIndex, 0);
    EXPECT_EQ(SlotsShown(), (std::vector<bool>(5, false)));
    // The four conditions still hold here, so this shows that a finished tracker no longer counts.
    world.StepSeconds(3.0);
    EXPECT_EQ(prefs().GetInt("FirstAuction"), 5);
}

TEST_F(FirstAuctionTest, ALaterStartCarriesOnWithTheDoneTasksHidden) {
    // Must be stored before the first world step, when the tracker picks up its progress. 3 means
    // tasks 1 and 2 are done, so slots 0 and 1 are hidden.
    prefs().SetInt("FirstAuction", 3);
    world.Step();
    EXPECT_EQ(tracker.currentTaskIndex, 3);
    EXPECT_EQ(SlotsShown(), (std::vector<bool>{false, false, true, true, false}));
    startScreen->SetActive(true);
    world.StepSeconds(1.1);
    EXPECT_EQ(prefs().GetInt("FirstAuction"), 4);
}

}  // namespace
}  // namespace guide_test
