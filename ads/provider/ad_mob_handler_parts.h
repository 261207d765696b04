// The provider's inner pieces, shared by its source files: the link that SDK callbacks carry back to
// the main thread, what a shown ad's events have told, the description of a full-screen or banner
// slot, and the walk of a full-screen slot through its unit ids.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ads/manager/ads_manager.h"
#include "ads/manager/unit_id_walk.h"
#include "ads/provider/ad_mob_handler.h"
#include "framework/dispatcher/main_thread_dispatcher.h"

namespace gunsim {

// What SDK callbacks carry: the provider, weakly, and the session they were made in. Its roads run the
// work on the main thread only while that provider lives and is still in that session.
struct AdMobHandler::Link {
  using Work = std::function<void(AdMobHandler&)>;

  std::weak_ptr<AdMobHandler> self;
  uint64_t session = 0;

  // The main-thread dispatcher; `dropped` runs there instead when the work no longer applies.
  void Dispatch(Work work, std::function<void()> dropped = {}) const {
    MainThreadDispatcher::Enqueue(Bind(std::move(work), std::move(dropped)));
  }
  // The ads manager's queue of callback records.
  void Queue(Work work) const { AdsManager::CallEventInMainThread(Bind(std::move(work))); }
  // The ad SDK's own main-thread executor.
  void Execute(sdk::MobileAds& ads, Work work) const { ads.runOnMainThread(Bind(std::move(work))); }
  // The work as a plain action for a caller that already runs on the main thread.
  std::function<void()> Bind(Work work, std::function<void()> dropped = {}) const {
    return [self = self, session = session, work = std::move(work), dropped = std::move(dropped)] {
      std::shared_ptr<AdMobHandler> live = self.lock();
      if (live && live->session_ == session)
        work(*live);
      else if (dropped)
        dropped();
    };
  }
};

// What the events of one loaded full-screen ad have told so far.
struct AdMobHandler::ShowState {
  bool heard = false;  // some event of the show arrived
  bool ended = false;  // closed or failed to show; a later opened is stale
};

// The handlers of one full-screen slot's events, and the road its close and failure take.
struct AdMobHandler::FullScreenEvents {
  void (AdMobHandler::*opened)(sdk::FullScreenAd*);
  void (AdMobHandler::*closed)(sdk::FullScreenAd*);
  void (AdMobHandler::*failed)(sdk::FullScreenAd*);
  bool endsOnManagerQueue;  // closed and failed go through the ads manager's queue
};

// One full-screen slot: its ad, counter and load, its unit ids, how the SDK loads it, and what the
// slot does when a walk lands an ad or gives up.
template <class Ad>
struct AdMobHandler::FullScreenSlot {
  std::shared_ptr<Ad>& ad;
  int& counter;
  SlotLoad& load;
  const std::vector<std::string>& ids;
  const std::string& debugId;
  void (sdk::MobileAds::*loadFn)(const std::string&, const sdk::AdRequest&, sdk::LoadCallback<Ad>);
  // Runs once `ad` holds the new ad; it runs the requester's action at its point.
  void (AdMobHandler::*landed)(std::function<void()> onReady);
  void (AdMobHandler::*gaveUp)();
};

// One banner slot: its view, counter and load, its unit ids, how its view is made, and what the slot
// does at each load of the view and when its walk gives up.
struct AdMobHandler::BannerSlot {
  std::shared_ptr<sdk::BannerView>& view;
  int& counter;
  SlotLoad& load;
  const std::vector<std::string>& ids;
  std::shared_ptr<sdk::BannerView> (AdMobHandler::*make)(const std::string& unitId);
  void (AdMobHandler::*loaded)();
  void (AdMobHandler::*gaveUp)();
};

template <class Ad>
void AdMobHandler::RequestSlot(SlotOf<Ad> slotOf, bool reset, std::function<void()> onReady) {
  FullScreenSlot<Ad> slot = (this->*slotOf)();
  if (!Ads()) return;
  // One load per slot at a time: a request meanwhile waits for the load under way. An ad on screen
  // is not replaced under the player; its close asks again where the format wants a fresh one.
  if (slot.load.Busy(Now())) {
    if (onReady) slot.load.onReady = std::move(onReady);
    return;
  }
  if (OnScreen(slot.ad.get())) return;
  slot.load.onReady = std::move(onReady);
  WalkSlot(slotOf, reset, slot.load.Begin(Now()));
}

template <class Ad>
void AdMobHandler::WalkSlot(SlotOf<Ad> slotOf, bool reset, uint64_t walk) {
  FullScreenSlot<Ad> slot = (this->*slotOf)();
  std::optional<UnitIdChoice> choice =
      ChooseUnitId(slot.counter, reset, slot.ids, slot.debugId, adsSettings && adsSettings->isDebug);
  if (!choice) {
    slot.load.End();
    (this->*slot.gaveUp)();
    return;
  }
  if (slot.ad) {
    slot.ad->destroy();
    slot.ad.reset();
  }
  const Link link = Linked();
  auto answer = [link, slotOf, walk, tries = choice->tries](std::shared_ptr<Ad> ad,
                                                            std::optional<sdk::LoadAdError>) {
    link.Dispatch(
        [slotOf, walk, tries, ad](AdMobHandler& self) { self.SlotAnswered(slotOf, walk, tries, ad); },
        [ad] {
          if (ad) ad->destroy();
        });
  };
  (Ads()->*slot.loadFn)(choice->unitId, sdk::AdRequest{}, std::move(answer));
}

template <class Ad>
void AdMobHandler::SlotAnswered(SlotOf<Ad> slotOf, uint64_t walk, int tries, std::shared_ptr<Ad> ad) {
  FullScreenSlot<Ad> slot = (this->*slotOf)();
  if (!slot.load.IsCurrent(walk)) {
    if (ad) ad->destroy();  // an abandoned walk: nobody waits for its ad
    return;
  }
  if (!ad) {
    if (WalkOn(slot.counter, tries)) {
      WalkSlot(slotOf, false, walk);
    } else {
      slot.load.End();
      (this->*slot.gaveUp)();
    }
    return;
  }
  std::function<void()> onReady = slot.load.End();
  slot.ad = std::move(ad);
  (this->*slot.landed)(std::move(onReady));
}

}  // namespace gunsim
