// A native ad made by hand for panel tests: texts, rating and pictures as the test sets them, the
// answer registration gives, and what the panel did with it.
#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/texture.h"
#include "sdk/ads/native_ad.h"

namespace native_testing {

// Serves an ad's content straight from public fields, so a test can change a text or picture
// between two reads. In the other direction, registration and destruction only leave marks in
// fields for the test to look at.
class TestNativeAd : public sdk::NativeAd {
 public:
  std::string headline_ = "Headline", body_ = "Body", advertiser_ = "Advertiser", cta_ = "Install";
  std::string store_ = "Store", price_ = "";
  double rating_ = 4.5;
  // Null until a test sets them, which is how an ad without an icon or logo is made.
  std::shared_ptr<engine::Texture> icon_, adChoices_;
  std::vector<std::shared_ptr<engine::Texture>> images_;
  bool registers_ = true;
  std::vector<engine::Ref<engine::SceneObject>> registered_;
  bool destroyed_ = false;

  static std::shared_ptr<engine::Texture> Picture(int width, int height) {
    return std::make_shared<engine::Texture>(width, height, "picture");
  }

  const std::string& unitId() const override { return unit_; }
  // The same for every instance, so two of these ads cannot be told apart by it.
  uint64_t objectId() const override { return 1; }
  std::string headline() const override { return headline_; }
  std::string body() const override { return body_; }
  std::string advertiser() const override { return advertiser_; }
  std::string callToAction() const override { return cta_; }
  std::string store() const override { return store_; }
  std::string price() const override { return price_; }
  double starRating() const override { return rating_; }
  std::shared_ptr<engine::Texture> iconTexture() const override { return icon_; }
  std::shared_ptr<engine::Texture> adChoicesLogoTexture() const override { return adChoices_; }
  std::vector<std::shared_ptr<engine::Texture>> imageTextures() const override { return images_; }
  // The list is kept even when the answer is false, and a second registration replaces the first.
  bool registerClickableObjects(const std::vector<engine::Ref<engine::SceneObject>>& objects) override {
    registered_ = objects;
    return registers_;
  }
  // Only raises the flag: texts and pictures stay readable afterwards, so a test has to check
  // destroyed_ itself.
  void destroy() override { destroyed_ = true; }
  bool destroyed() const override { return destroyed_; }

 private:
  std::string unit_ = "ca-app-pub-test/1";
};

}  // namespace native_testing
