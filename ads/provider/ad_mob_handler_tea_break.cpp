// The tea break: an interstitial or rewarded ad asked for while none is loaded is loaded behind the
// wait screen and shown the moment it arrives; when the wait runs out it shows one that is ready, or
// the request is a miss. Every tea break answers exactly once.
#include "ads/overlay/ui_wait_screen.h"
#include "ads/provider/ad_mob_handler.h"
#include "ads/provider/ad_mob_handler_parts.h"
#include "engine/core/log.h"

namespace gunsim {

struct AdMobHandler::TeaBreak {
  TeaBreakKind kind = TeaBreakKind::Interstitial;
  bool _success = false;  // this tea break's ad was shown
};

bool& AdMobHandler::WaitingFlag(TeaBreakKind kind) {
  return kind == TeaBreakKind::Interstitial ? _waitingInter : _waitingReward;
}

bool& AdMobHandler::ForceShowFlag(TeaBreakKind kind) {
  return kind == TeaBreakKind::Interstitial ? _forceShowInter : _forceShowReward;
}

void AdMobHandler::ReportMiss(TeaBreakKind kind) {
  if (kind == TeaBreakKind::Interstitial)
    AdsManager::ExecuteInterstitialCallback(false);
  else
    AdsManager::ExecuteRewardVideoCallback(false);
}

void AdMobHandler::StartTeaBreak(TeaBreakKind kind) {
  UIWaitScreen* wait = UIWaitScreen::Instance();
  if (!wait) {
    engine::logWarning("[AdsManager]: No UIWaitScreen for the tea break; the ad request is answered false.");
    ReportMiss(kind);
    return;
  }
  const bool isInter = kind == TeaBreakKind::Interstitial;
  if (isInter)
    if (AdsManager* facade = AdsManager::Instance()) facade->ResetInterstitialDelayTime();
  WaitingFlag(kind) = true;
  ForceShowFlag(kind) = false;
  auto teaBreak = std::make_shared<TeaBreak>(TeaBreak{kind});
  teaBreak_ = teaBreak;
  const Link link = Linked();
  auto onStart = link.Bind([teaBreak, link](AdMobHandler& self) {
    if (self.teaBreak_ != teaBreak) return;
    auto onReady = link.Bind([teaBreak](AdMobHandler& provider) { provider.TeaBreakReady(teaBreak); });
    if (teaBreak->kind == TeaBreakKind::Interstitial)
      self._HandleRequestInter(true, std::move(onReady));
    else
      self._HandleRequestRewardVideo(true, std::move(onReady));
  });
  auto onComplete = link.Bind([teaBreak](AdMobHandler& self) { self.TeaBreakComplete(teaBreak); });
  wait->_waitForLoading(isInter ? "Time to break!" : "Wait a minute!",
                        isInter ? adsSettings->timeWaitInter : adsSettings->timeWaitReward,
                        std::move(onStart), std::move(onComplete));
  if (!wait->IsWaiting()) {
    EndTeaBreak(teaBreak, false);  // the wait could not start, so it would never complete
    return;
  }
  MainThreadDispatcher::Enqueue(WatchTeaBreak(link, teaBreak, engine::Ref<UIWaitScreen>(wait)));
}

void AdMobHandler::TeaBreakReady(const std::shared_ptr<TeaBreak>& teaBreak) {
  // A load that lands after its tea break has ended stays loaded for a later show.
  if (teaBreak_ != teaBreak || !WaitingFlag(teaBreak->kind)) return;
  ForceShowFlag(teaBreak->kind) = true;
  teaBreak->_success = true;
  EndTeaBreak(teaBreak, true);
  if (UIWaitScreen* wait = UIWaitScreen::Instance()) wait->_forceHide();
  if (teaBreak->kind == TeaBreakKind::Interstitial)
    ShowInterNow();
  else
    ShowRewardedNow();
}

void AdMobHandler::TeaBreakComplete(const std::shared_ptr<TeaBreak>& teaBreak) {
  if (teaBreak_ != teaBreak) return;
  const TeaBreakKind kind = teaBreak->kind;
  EndTeaBreak(teaBreak, true);
  // An ad of another request may have arrived during the wait.
  if (!ForceShowFlag(kind)) {
    if (kind == TeaBreakKind::Interstitial && IsInterstitialLoaded()) {
      teaBreak->_success = true;
      ShowInterNow();
    } else if (kind == TeaBreakKind::Rewarded && IsRewardedVideoLoaded()) {
      teaBreak->_success = true;
      ShowRewardedNow();
    }
  }
  if (!teaBreak->_success) ReportMiss(kind);
}

void AdMobHandler::EndTeaBreak(const std::shared_ptr<TeaBreak>& teaBreak, bool answered) {
  if (teaBreak_ != teaBreak) return;
  teaBreak_.reset();
  WaitingFlag(teaBreak->kind) = false;
  if (!answered) ReportMiss(teaBreak->kind);
}

engine::Routine AdMobHandler::WatchTeaBreak(Link link, std::shared_ptr<TeaBreak> teaBreak,
                                            engine::Ref<UIWaitScreen> wait) {
  // A named predicate: g++ 12 destroys a capturing lambda written inside a co_await operand twice.
  const std::function<bool()> waitEnded = [wait] {
    const UIWaitScreen* screen = wait.get();
    return screen == nullptr || !screen->IsWaiting();
  };
  co_await engine::WaitUntil(waitEnded);
  // A wait that ran its time has queued its completion for the dispatcher's next drain; give it that.
  co_await engine::NextFrame{};
  link.Bind([teaBreak](AdMobHandler& self) {
    if (self.teaBreak_ != teaBreak) return;
    engine::logWarning(
        "[AdsManager]: The tea break's wait ended without completing; the ad request is answered false.");
    self.EndTeaBreak(teaBreak, false);
  })();
}

}  // namespace gunsim
