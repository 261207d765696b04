// A banner view drawn by the SDK over the game: made with a unit id, a size and a position, loaded,
// shown, hidden, moved and destroyed. A new view is visible until it is hidden.
#pragma once

#include <cstdint>
#include <string>

#include "sdk/ads/ad_size.h"
#include "sdk/ads/ad_types.h"
#include "sdk/common/event.h"

namespace sdk {

class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual const std::string& unitId() const = 0;
  virtual uint64_t objectId() const = 0;
  virtual AdSize size() const = 0;
  // Loads an ad into the view; loaded or loadFailed follows. A refresh of the SDK loads again.
  virtual void load(const AdRequest& request) = 0;
  virtual void show() = 0;
  virtual void hide() = 0;
  // Removes the view; no event of it is raised afterwards. Destroying twice is harmless. (In live mode
  // an event whose raise the SDK's thread had already begun may still reach its handlers.)
  virtual void destroy() = 0;
  virtual void setPosition(AdPosition position) = 0;
  // The view's top-left corner in dp from the screen's top-left corner.
  virtual void setPosition(int xDp, int yDp) = 0;
  // The size in screen pixels (dp times the screen density), known before any load.
  virtual float widthInPixels() const = 0;
  virtual float heightInPixels() const = 0;

  Event<>& loaded() { return loaded_; }
  Event<LoadAdError>& loadFailed() { return loadFailed_; }
  Event<AdValue>& paid() { return paid_; }

 protected:
  void clearEvents() {
    loaded_.clear();
    loadFailed_.clear();
    paid_.clear();
  }
  Event<> loaded_;
  Event<LoadAdError> loadFailed_;
  Event<AdValue> paid_;
};

}  // namespace sdk
