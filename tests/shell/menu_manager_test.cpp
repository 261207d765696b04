// The menu manager: one dialog per class, missing templates, canvas orders, the front dialog for
// closing and the back key, reopening during the hide, dialogs destroyed behind the manager's back,
// and the menu stack.
#include <gtest/gtest.h>

#include <climits>

#include "tests/shell/menu_test_scene.h"

namespace menu_test {
namespace {

using gunsim::MenuManager;
using gunsim::MissingReferenceException;

class MenuManagerTest : public MenuFixture {};

TEST_F(MenuManagerTest, OpeningTwiceGivesOneListedObject) {
  DialogA::Open();
  DialogA* first = DialogA::Instance();
  ASSERT_NE(first, nullptr);
  Step();
  DialogA::Open();
  EXPECT_EQ(DialogA::Instance(), first);
  EXPECT_EQ(managerObject->childCount(), 1u);
  EXPECT_EQ(manager->dialogs.size(), 1u);
  EXPECT_EQ(&first->object().parent()->transform(), &managerObject->transform());
}

TEST_F(MenuManagerTest, MissingTemplateRaisesTheMessageAndOpensNothing) {
  try {
    UnlistedDialog::Open();
    FAIL() << "no error raised";
  } catch (const MissingReferenceException& error) {
    EXPECT_STREQ(error.what(), "Prefab not found for type UnlistedDialog");
  }
  EXPECT_EQ(UnlistedDialog::Instance(), nullptr);
  EXPECT_TRUE(manager->dialogs.empty());
  EXPECT_EQ(managerObject->childCount(), 0u);
}

TEST_F(MenuManagerTest, ATemplateOfASubclassDoesNotCount) {
  manager->dialogPrefabs = {gunsim::PrefabRef::Of<DerivedFromA>("DerivedFromA")};
  EXPECT_THROW(DialogA::Open(), MissingReferenceException);
  EXPECT_EQ(DialogA::Instance(), nullptr);
}

TEST_F(MenuManagerTest, AnUnregisteredTemplateNameRaisesTheSameMessage) {
  manager->dialogPrefabs = {gunsim::PrefabRef::Of<DialogA>("NoSuchTemplate")};
  try {
    DialogA::Open();
    FAIL() << "no error raised";
  } catch (const MissingReferenceException& error) {
    EXPECT_STREQ(error.what(), "Prefab not found for type DialogA");
  }
}

TEST_F(MenuManagerTest, OpeningWithoutAManagerRaisesAndDoesNotCrash) {
  engine::destroy(managerObject);
  Step();
  ASSERT_EQ(MenuManager::Instance(), nullptr);
  EXPECT_THROW(DialogA::Open(), MissingReferenceException);
  DialogA::Close();  // nothing to close: no error
}

TEST_F(MenuManagerTest, OpenPutsTheCanvasInFrontOnTheCamera) {
  DialogA::Open();
  engine::Canvas* canvas = DialogA::Instance()->DialogCanvas();
  EXPECT_EQ(canvas->sortingOrder(), 999999);
  EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(canvas->worldCamera(), camera);
}

TEST_F(MenuManagerTest, OpenDialogOrdersAboveTheOpenDialogsAndTheTopMenu) {
  struct Case {
    const char* name;
    std::vector<int> openOrders;  // canvases of dialogs already listed
    int menuOrder;                // the top menu's canvas; INT_MIN for no menu
    int expected;
  };
  const Case cases[] = {
      {"nothing open", {}, INT_MIN, 1},
      {"highest dialog wins", {5, -3, 2}, INT_MIN, 6},
      {"negative orders never lower 0", {-7, -1}, INT_MIN, 1},
      {"a higher menu wins", {4}, 10, 11},
      {"a lower menu does not", {4}, 2, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reboot();
    if (c.menuOrder != INT_MIN) {
      MenuA::Open();
      MenuA::Instance()->MenuCanvas()->setSortingOrder(c.menuOrder);
    }
    // Dialogs listed straight through OpenDialog, each then given its order.
    gunsim::DialogBase* listed[] = {nullptr, nullptr, nullptr};
    manager->CreateDialog<DialogA>();
    manager->CreateDialog<DialogB>();
    manager->CreateDialog<DialogC>();
    listed[0] = DialogA::Instance();
    listed[1] = DialogB::Instance();
    listed[2] = DialogC::Instance();
    for (size_t i = 0; i < c.openOrders.size(); ++i) {
      manager->OpenDialog(listed[i]);
      listed[i]->DialogCanvas()->setSortingOrder(c.openOrders[i]);
    }
    manager->CreateDialog<PlainDialog>();
    manager->OpenDialog(PlainDialog::Instance());
    EXPECT_EQ(OrderOf(PlainDialog::Instance()), c.expected);
    EXPECT_EQ(PlainDialog::Instance()->visibleCalls, 1);
    if (c.menuOrder != INT_MIN) {
      // Told once by every OpenDialog.
      EXPECT_EQ(MenuA::Instance()->invisibleCalls, int(c.openOrders.size()) + 1);
    }
  }
}

TEST_F(MenuManagerTest, BackKeyReachesADialogOverAnInGameDialogOnly) {
  // A sets its canvas to 0 at its first frame, as the in-game dialogs do; B opened later is at 999999.
  DialogA::Open();
  DialogA::Instance()->setOrderAtStart = true;
  Step();
  ASSERT_EQ(OrderOf(DialogA::Instance()), 0);
  DialogB::Open();
  Step();
  PressBack();
  EXPECT_EQ(backCalls["DialogB"], 1);
  EXPECT_EQ(backCalls["DialogA"], 0);
  Advance(0.5);  // B's hide animation ends and the manager destroys it
  EXPECT_EQ(DialogB::Instance(), nullptr);
  ASSERT_EQ(manager->dialogs.size(), 1u);

  PressBack();  // only A is open: nobody receives the key
  EXPECT_EQ(backCalls["DialogA"], 0);
  EXPECT_EQ(manager->dialogs.size(), 1u);
}

TEST_F(MenuManagerTest, BackKeyReachesNoDialogWhenNoneIsAboveTheFirst) {
  struct Case {
    const char* name;
    int dialogs;
  };
  for (Case c : {Case{"a single dialog", 1}, Case{"two dialogs at 999999", 2}}) {
    SCOPED_TRACE(c.name);
    Reboot();
    DialogA::Open();
    if (c.dialogs > 1) DialogB::Open();
    Step();
    PressBack();
    EXPECT_EQ(backCalls["DialogA"], 0);
    if (c.dialogs > 1) {
      EXPECT_EQ(backCalls["DialogB"], 0);
    }
    Advance(0.5);
    EXPECT_EQ(int(manager->dialogs.size()), c.dialogs);
  }
}

TEST_F(MenuManagerTest, BackKeyGoesToTheTopMenuWhenNoDialogIsInFront) {
  MenuA::Open();
  Step();
  PressBack();
  EXPECT_EQ(backCalls["MenuA"], 1);  // Cancelable: closed at once
  EXPECT_TRUE(manager->menuStack.empty());

  Reboot();
  MenuA::Open();
  MenuA::Instance()->MenuCanvas()->setSortingOrder(5);
  DialogA::Open();  // at 999999, above the menu: it takes the key, the menu does not
  Step();
  PressBack();
  EXPECT_EQ(backCalls["DialogA"], 1);
  EXPECT_EQ(backCalls["MenuA"], 0);
}

TEST_F(MenuManagerTest, ClosingTheFrontOfThreeBringsTheLastOneAboveTheFirstBack) {
  DialogA::Open();
  DialogA::Instance()->setOrderAtStart = true;  // 0 from its first frame
  DialogB::Open();
  DialogC::Open();
  Step();
  int bVisible = DialogB::Instance()->visibleCalls;
  int aVisible = DialogA::Instance()->visibleCalls;
  DialogC::Close();
  Advance(0.5);
  EXPECT_EQ(DialogC::Instance(), nullptr);
  EXPECT_EQ(DialogB::Instance()->visibleCalls, bVisible + 1);
  EXPECT_EQ(DialogA::Instance()->visibleCalls, aVisible);
}

TEST_F(MenuManagerTest, ReopeningAnInactiveDialogReactivatesTheSameObject) {
  KeptDialog::Open();
  Step();
  engine::Ref<KeptDialog> first(KeptDialog::Instance());
  KeptDialog::Close();
  Advance(0.5);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->object().activeSelf());
  EXPECT_TRUE(manager->dialogs.empty());

  KeptDialog::Open();
  EXPECT_EQ(KeptDialog::Instance(), first.get());
  EXPECT_TRUE(first->object().activeSelf());
  EXPECT_TRUE(Listed(first.get()));
  EXPECT_EQ(managerObject->childCount(), 1u);

  // Deactivated by other code while still open: reopening revives it and lists it only once.
  Advance(0.5);
  first->object().setActive(false);
  KeptDialog::Open();
  EXPECT_EQ(KeptDialog::Instance(), first.get());
  EXPECT_TRUE(first->object().activeSelf());
  EXPECT_TRUE(Listed(first.get()));
  EXPECT_EQ(manager->dialogs.size(), 1u);
  EXPECT_EQ(managerObject->childCount(), 1u);
}

TEST_F(MenuManagerTest, ClosingAClassWithoutADialogDoesNothing) {
  DialogA::Close();
  Step();
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 0);
  EXPECT_EQ(log().countLevel(engine::LogLevel::Error), 0);
}

TEST_F(MenuManagerTest, SecondCloseDuringTheHideEndsInOneClose) {
  DialogA::Open();
  DialogB::Open();
  Advance(0.5);
  int aVisible = DialogA::Instance()->visibleCalls;
  DialogB::Close();
  Advance(0.1);
  DialogB::Close();
  Advance(0.6);
  EXPECT_EQ(DialogB::Instance(), nullptr);
  EXPECT_EQ(manager->dialogs.size(), 1u);
  EXPECT_LE(DialogA::Instance()->visibleCalls, aVisible + 1);
}

TEST_F(MenuManagerTest, ReopenedDuringItsHideAnimationTheDialogStaysOpenAndWorks) {
  DialogA::Open();
  Advance(0.5);
  engine::Ref<DialogA> dialog(DialogA::Instance());
  DialogA::Close();
  Advance(0.15);  // half-way through the 0.3 s hide
  ASSERT_TRUE(dialog);
  DialogA::Open();
  Advance(1.0);  // well past the end of the old hide and of the new show

  ASSERT_TRUE(dialog) << "the hide's finish destroyed the reopened dialog";
  EXPECT_EQ(DialogA::Instance(), dialog.get());
  EXPECT_TRUE(Listed(dialog.get()));
  EXPECT_EQ(manager->dialogs.size(), 1u);
  EXPECT_FLOAT_EQ(ScaleOf(dialog.get()), 1.0f);
  EXPECT_FLOAT_EQ(dialog->object().getComponent<engine::CanvasGroup>()->alpha(), 1.0f);
  EXPECT_TRUE(dialog->object().activeInHierarchy());

  // Still working: the next close closes it for real.
  DialogA::Close();
  Advance(0.5);
  EXPECT_FALSE(dialog);
  EXPECT_TRUE(manager->dialogs.empty());
}

TEST_F(MenuManagerTest, ReopenedInTheFrameItIsDestroyedAFreshCopyIsMade) {
  // PlainDialog has no ObjAnim, so its close reaches the manager at once and its object waits for the
  // end of the frame to be destroyed; an Open in between must not revive the dying object.
  PlainDialog::Open();
  Step();
  engine::Ref<PlainDialog> old(PlainDialog::Instance());
  PlainDialog::Close();
  ASSERT_TRUE(old);
  PlainDialog::Open();
  Step();
  EXPECT_FALSE(old);
  ASSERT_NE(PlainDialog::Instance(), nullptr);
  EXPECT_TRUE(Listed(PlainDialog::Instance()));
  EXPECT_EQ(manager->dialogs.size(), 1u);
}

TEST_F(MenuManagerTest, ADialogDestroyedWithoutClosingDoesNotBreakTheNextLookup) {
  DialogA::Open();
  DialogA::Instance()->setOrderAtStart = true;
  DialogB::Open();
  Step();
  engine::destroy(&DialogA::Instance()->object());  // not closed: still listed until the lookups drop it
  Step();
  ASSERT_EQ(DialogA::Instance(), nullptr);

  PressBack();  // B is now the first dialog: nobody is above it
  EXPECT_EQ(backCalls["DialogB"], 0);
  EXPECT_EQ(log().countLevel(engine::LogLevel::Exception), 0);

  DialogC::Open();
  Step();
  ASSERT_EQ(manager->dialogs.size(), 2u);
  EXPECT_EQ(manager->dialogs[0].get(), DialogB::Instance());
  DialogC::Close();
  Advance(0.5);
  EXPECT_EQ(manager->dialogs.size(), 1u);

  // A destroyed dialog's class opens again from its template.
  DialogA::Open();
  EXPECT_NE(DialogA::Instance(), nullptr);
  EXPECT_EQ(manager->dialogs.size(), 2u);
}

TEST_F(MenuManagerTest, ADialogDestroyedInTheFrameItIsClosedIsDroppedFromTheLookups) {
  DialogA::Open();
  DialogA::Instance()->setOrderAtStart = true;
  DialogB::Open();
  Step();
  engine::destroy(&DialogA::Instance()->object());
  // Still alive until the end of the frame, but already no reference for the front dialog.
  EXPECT_EQ(manager->FrontDialog(), nullptr);
  DialogB::Close();
  Advance(0.5);
  EXPECT_TRUE(manager->dialogs.empty());
}

TEST_F(MenuManagerTest, MenuStackOpensAndClosesWithTheLogAndTheRules) {
  MenuA::Open();
  EXPECT_TRUE(log().contains("OpenMenu: MenuA"));
  MenuA* a = MenuA::Instance();
  EXPECT_EQ(OrderOf(a), 1);
  MenuB::Open();
  MenuB* b = MenuB::Instance();
  EXPECT_EQ(OrderOf(b), 2);
  EXPECT_FALSE(a->object().activeSelf());  // B hides the menus under it
  EXPECT_EQ(a->invisibleCalls, 1);
  ASSERT_EQ(manager->menuStack.size(), 2u);

  MenuA::Close();  // not on top
  EXPECT_TRUE(
      log().contains(engine::LogLevel::Error, "MenuA cannot be closed because it is not on top of stack"));
  EXPECT_EQ(manager->menuStack.size(), 2u);

  MenuB::Close();
  EXPECT_EQ(manager->menuStack.size(), 1u);
  EXPECT_TRUE(a->object().activeSelf());
  EXPECT_EQ(a->visibleCalls, 2);  // once when opened, once when B closed

  manager->CloseTopMenu();
  EXPECT_TRUE(manager->menuStack.empty());
  Step();
  EXPECT_EQ(MenuA::Instance(), nullptr);

  manager->CreateInstance<MenuB>();
  manager->CloseMenu(MenuB::Instance());
  EXPECT_TRUE(log().contains(engine::LogLevel::Error, "MenuB cannot be closed because menu stack is empty"));
}

TEST_F(MenuManagerTest, AMenuThatKeepsTheOnesUnderneathLeavesThemActive) {
  MenuA::Open();
  OverlayMenu::Open();
  EXPECT_TRUE(MenuA::Instance()->object().activeSelf());
  MenuB::Open();  // hides down to and including the first menu that hides those under it
  EXPECT_FALSE(OverlayMenu::Instance()->object().activeSelf());
  EXPECT_FALSE(MenuA::Instance()->object().activeSelf());
}

TEST_F(MenuManagerTest, ReopeningTheTopMenuKeepsItShownAndListedOnce) {
  MenuA::Open();
  MenuB::Open();
  MenuB* b = MenuB::Instance();
  int invisible = b->invisibleCalls;
  MenuB::Open();  // a second tap on the button that opened it
  EXPECT_TRUE(b->object().activeSelf()) << "the reopened top menu hid itself";
  EXPECT_EQ(b->invisibleCalls, invisible);
  EXPECT_FALSE(MenuA::Instance()->object().activeSelf());
  ASSERT_EQ(manager->menuStack.size(), 2u);
  EXPECT_EQ(manager->menuStack.back().get(), b);

  Step();
  PressBack();  // still the working top menu: the back key closes it
  EXPECT_EQ(backCalls["MenuB"], 1);
  EXPECT_EQ(manager->menuStack.size(), 1u);
  EXPECT_TRUE(MenuA::Instance()->object().activeSelf());
}

TEST_F(MenuManagerTest, ClosingTheTopMenuBringsTheFrontDialogBack) {
  DialogA::Open();
  DialogA::Instance()->setOrderAtStart = true;
  Step();
  MenuA::Open();  // order 1, above A
  DialogB::Open();
  Step();
  DialogB::Instance()->object().setActive(false);
  int bVisible = DialogB::Instance()->visibleCalls;
  MenuA::Close();  // reference is now A (0); B (999999) is in front: reactivated and told
  EXPECT_TRUE(DialogB::Instance()->object().activeSelf());
  EXPECT_EQ(DialogB::Instance()->visibleCalls, bVisible + 1);
}

TEST_F(MenuManagerTest, TheMainMenuOpensWhenTheManagerIsCreated) {
  engine::destroy(managerObject);
  Step();
  engine::SceneObject* object = engine::createObject("SecondManager");
  MenuManager* second = nullptr;
  {
    engine::ConstructionScope scope(world());
    second = object->addComponent<MenuManager>();
    ListTemplates(*second);
    second->mainMenu = gunsim::PrefabRef::Of<MenuA>("MenuA");
  }
  EXPECT_EQ(MenuManager::Instance(), second);
  ASSERT_NE(MenuA::Instance(), nullptr);
  EXPECT_EQ(second->menuStack.size(), 1u);
  EXPECT_TRUE(log().contains("OpenMenu: MenuA"));
}

}  // namespace
}  // namespace menu_test
