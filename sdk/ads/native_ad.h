// A loaded native ad: its parts for the game to lay into its own panel, the registration of the
// panel's clickable objects, and its paid event. Texts may be empty, the rating 0 or NaN, textures
// missing (null), and image entries null.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/scene_object.h"
#include "engine/core/texture.h"
#include "sdk/ads/ad_types.h"
#include "sdk/common/event.h"

namespace sdk {

class NativeAd {
 public:
  virtual ~NativeAd() = default;

  virtual const std::string& unitId() const = 0;
  virtual uint64_t objectId() const = 0;
  virtual std::string headline() const = 0;
  virtual std::string body() const = 0;
  virtual std::string advertiser() const = 0;
  virtual std::string callToAction() const = 0;
  virtual std::string store() const = 0;
  virtual std::string price() const = 0;
  virtual double starRating() const = 0;
  // Textures are the ad's own; the game may resize them in place. Null after destroy().
  virtual std::shared_ptr<engine::Texture> iconTexture() const = 0;
  virtual std::shared_ptr<engine::Texture> adChoicesLogoTexture() const = 0;
  virtual std::vector<std::shared_ptr<engine::Texture>> imageTextures() const = 0;
  // Makes these scene objects the ad's clickable area; returns whether the SDK accepted them.
  // Clicks on them reach the loader's clicked event.
  virtual bool registerClickableObjects(const std::vector<engine::Ref<engine::SceneObject>>& objects) = 0;
  // Releases the ad and its textures; no event of it is raised afterwards (in live mode an event
  // whose raise the SDK's thread had already begun may still reach its handlers).
  virtual void destroy() = 0;
  virtual bool destroyed() const = 0;

  Event<AdValue>& paid() { return paid_; }

 protected:
  Event<AdValue> paid_;
};

}  // namespace sdk
