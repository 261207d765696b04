// The settings dialog: its pictures show the record's values when it opens and follow the taps, its
// switches change the record in memory, the close button saves, and the back key saves too.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/storage/storage_handler.h"
#include "game/data/helper_manager.h"
#include "shell/constants/sc_static.h"
#include "shell/screens/ui_setting.h"
#include "tests/shell/menu_test_scene.h"

namespace menu_test {
namespace {

using gunsim::HelperManager;
using gunsim::UISetting;

// Adds a child with an Image and a Button and returns the button. The image goes out through the
// pointer so the dialog can swap its picture later. A switch starts on the template picture, which
// is neither its on nor its off picture, so a check on the name shows whether the dialog replaced
// it.
engine::Button* AddSwitch(engine::SceneObject* parent, const std::string& name,
                          engine::Ref<engine::Image>* image, const engine::Sprite* templatePicture) {
  engine::SceneObject* object = engine::createObject(name, parent);
  auto* picture = object->addComponent<engine::Image>();
  picture->setSprite(templatePicture);
  if (image) *image = picture;
  return object->addComponent<engine::Button>();
}

class UISettingTest : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    Prepare();
  }
  // Reboot builds a new application and a new manager with the base lists only, so the sprites,
  // the template and the list entry have to be added again. Pointers to dialogs of the earlier
  // application must not be used after this.
  void RestartWithScene() {
    Reboot();
    Prepare();
  }
  // Runs after the base scene is built, because it needs both the application's assets and the
  // manager.
  void Prepare() {
    for (const char* name :
         {"switch_template", "haptic_on", "haptic_off", "effect_on", "effect_off", "flash_on", "flash_off"}) {
      engine::Sprite sprite;
      // Picture compares these names, so each sprite needs its own.
      sprite.name = name;
      app().assets().registerSprite(sprite);
    }
    // The sprites are looked up through the application passed in when the template is built, not
    // when it is registered.
    app().assets().registerTemplate("UISetting", [](engine::Application& a) {
      auto sprite = [&](const char* name) { return a.assets().findSprite(name); };
      engine::SceneObject* root = BuildDialog<UISetting>("UISetting", true);
      auto* dialog = root->getComponent<UISetting>();
      // BuildDialog made this child because withAnim is true; the switches hang under it.
      engine::SceneObject* panel = dialog->ObjAnim.get();
      dialog->hapticOn = sprite("haptic_on");
      dialog->hapticOff = sprite("haptic_off");
      dialog->effectOn = sprite("effect_on");
      dialog->effectOff = sprite("effect_off");
      dialog->flashOn = sprite("flash_on");
      dialog->flashOff = sprite("flash_off");
      dialog->btnHaptic = AddSwitch(panel, "Haptic", &dialog->hapticImage, sprite("switch_template"));
      dialog->btnEffect = AddSwitch(panel, "Effect", &dialog->effectImage, sprite("switch_template"));
      dialog->btnFlash = AddSwitch(panel, "Flash", &dialog->flashImage, sprite("switch_template"));
      // The close button has no picture to report and none to show, hence the two nulls.
      dialog->btnClose = AddSwitch(panel, "Close", nullptr, nullptr);
      return root;
    });
    // Added last, so that the test for a missing template can drop exactly this entry with
    // pop_back.
    manager->dialogPrefabs.push_back(gunsim::PrefabRef::Of<UISetting>("UISetting"));
  }

  static std::string Picture(const engine::Ref<engine::Image>& image) {
    return image->sprite() ? image->sprite()->name : "(none)";
  }
  // The record as stored, read back after a restart.
  gunsim::DataPlayer Stored() {
    // Returns a copy taken from the new application. The restart ends the current scene, so call
    // it after the last look at a dialog.
    RestartWithScene();
    return HelperManager::DataPlayer();
  }
  // The record as the save library holds it now, without touching the one in memory.
  static gunsim::DataPlayer InStorage() {
    // Reads through its own StorageHandler under the player record's key, so a change that was not
    // saved shows up as a difference from HelperManager's record.
    return gunsim::StorageHandler().LoadData<gunsim::DataPlayer>(gunsim::ScStatic::PLAYERDATA);
  }
};

// Each setting is seen both on and off, and in the two middle cases the effect differs from the
// other two, so a picture tied to the wrong flag there would fail.
TEST_F(UISettingTest, AFreshDialogShowsTheRecordsValuesNotTheTemplatePictures) {
  struct Case {
    bool haptic, effect, flash;
  };
  for (Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, true},
                 Case{false, false, false}}) {
    SCOPED_TRACE(testing::Message() << "haptic " << c.haptic << " effect " << c.effect << " flash "
                                    << c.flash);
    gunsim::DataPlayer& record = HelperManager::DataPlayer();
    record.isHaptic = c.haptic;
    record.isEffect = c.effect;
    record.isFlash = c.flash;
    HelperManager::Save();
    UISetting::Show();
    Step();
    UISetting* dialog = UISetting::Instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->isHaptic, c.haptic);
    EXPECT_EQ(dialog->isEffect, c.effect);
    EXPECT_EQ(dialog->isFlash, c.flash);
    EXPECT_EQ(Picture(dialog->hapticImage), c.haptic ? "haptic_on" : "haptic_off");
    EXPECT_EQ(Picture(dialog->effectImage), c.effect ? "effect_on" : "effect_off");
    EXPECT_EQ(Picture(dialog->flashImage), c.flash ? "flash_on" : "flash_off");
    UISetting::Hide();
    // Half a second lets the hide finish and destroy the dialog. The next case needs Instance to
    // be null first, so that Show builds a new dialog that reads the new values.
    Advance(0.5);
    ASSERT_EQ(UISetting::Instance(), nullptr);
  }
}

TEST_F(UISettingTest, ATapFlipsTheRecordInMemoryOnly) {
  // Saving false first makes memory and storage agree. After the tap, memory holds true while
  // storage still holds false, which proves the tap did not save.
  HelperManager::DataPlayer().isFlash = false;
  HelperManager::Save();
  UISetting::Show();
  Step();
  UISetting* dialog = UISetting::Instance();
  dialog->btnFlash->press();
  EXPECT_TRUE(dialog->isFlash);
  EXPECT_EQ(Picture(dialog->flashImage), "flash_on");
  EXPECT_TRUE(HelperManager::DataPlayer().isFlash);
  EXPECT_FALSE(InStorage().isFlash) << "a switch changes the record in memory only";
}

// Relies on a new record having all three settings on, so the first press of each switch turns it
// off. The effect switch is pressed twice and goes on, off, on.
TEST_F(UISettingTest, EachSwitchFlipsItsOwnSettingAndPicture) {
  UISetting::Show();
  Step();
  UISetting* dialog = UISetting::Instance();
  dialog->btnEffect->press();
  EXPECT_FALSE(HelperManager::DataPlayer().isEffect);
  EXPECT_EQ(Picture(dialog->effectImage), "effect_off");
  dialog->btnEffect->press();
  EXPECT_TRUE(HelperManager::DataPlayer().isEffect);
  EXPECT_EQ(Picture(dialog->effectImage), "effect_on");

  dialog->btnFlash->press();
  EXPECT_EQ(Picture(dialog->effectImage), "effect_on") << "the flash switch never touches the effect picture";
  EXPECT_EQ(Picture(dialog->hapticImage), "haptic_on");
  dialog->btnHaptic->press();
  EXPECT_EQ(Picture(dialog->hapticImage), "haptic_off");

  // Presses add up to one for haptic, two for effect and one for flash, so only the effect ends
  // on.
  const gunsim::DataPlayer& record = HelperManager::DataPlayer();
  EXPECT_FALSE(record.isHaptic);
  EXPECT_TRUE(record.isEffect);
  EXPECT_FALSE(record.isFlash);
}

TEST_F(UISettingTest, TheCloseButtonSavesTheRecordAndCloses) {
  UISetting::Show();
  Step();
  // A Ref tests false once its object is destroyed; a raw pointer could not be checked after the
  // close.
  engine::Ref<UISetting> dialog(UISetting::Instance());
  dialog->btnFlash->press();
  dialog->btnHaptic->press();
  dialog->btnClose->press();
  // Read before any time passes, so the save must come from the press itself and not from the end
  // of the hide.
  EXPECT_FALSE(InStorage().isFlash) << "saved at once";
  Advance(0.5);
  EXPECT_FALSE(dialog) << "closed and destroyed after the hide";

  gunsim::DataPlayer stored = Stored();
  EXPECT_FALSE(stored.isFlash);
  EXPECT_FALSE(stored.isHaptic);
  EXPECT_TRUE(stored.isEffect);
}

TEST_F(UISettingTest, TheBackKeyReachesItOnlyOverAnInGameDialogAndSavesThere) {
  // Over the home screen alone it gets no back key.
  UISetting::Show();
  Step();
  // Flash goes from on to off in memory. Storage still says on after the back key, so the key
  // neither closed the dialog nor saved.
  UISetting::Instance()->btnFlash->press();
  PressBack();
  EXPECT_NE(UISetting::Instance(), nullptr);
  EXPECT_TRUE(InStorage().isFlash);
  UISetting::Hide();
  Advance(0.5);

  // Over an in-game dialog (order 0) it is in front: the back key closes it, and the change is kept.
  DialogA::Open();
  // Has to be set before the first frame, because onStart reads it then. orderAtStart stays 0,
  // which gives the canvas order 0.
  DialogA::Instance()->setOrderAtStart = true;
  Step();
  UISetting::Show();
  Step();
  UISetting::Instance()->btnEffect->press();
  PressBack();
  Advance(0.5);
  EXPECT_EQ(UISetting::Instance(), nullptr);
  // Both changes are stored by now: the effect tapped here and the flash tapped in the first half,
  // which was still unsaved after the first back key.
  gunsim::DataPlayer stored = Stored();
  EXPECT_FALSE(stored.isFlash);
  EXPECT_FALSE(stored.isEffect);
}

TEST_F(UISettingTest, ShowWithoutATemplateRaisesTheMessage) {
  // Takes away only the manager's entry. The template stays registered with the assets, so the
  // error comes from the lookup in the manager's list.
  manager->dialogPrefabs.pop_back();
  try {
    UISetting::Show();
    FAIL() << "no error raised";
  } catch (const gunsim::MissingReferenceException& error) {
    EXPECT_STREQ(error.what(), "Prefab not found for type UISetting");
  }
}

}  // namespace
}  // namespace menu_test
