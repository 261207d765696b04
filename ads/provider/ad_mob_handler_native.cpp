// The provider's native requests: each native panel loads its own ads with its type's unit ids.
#include "ads/provider/ad_mob_handler.h"

namespace gunsim {

void AdMobHandler::RequestNativeAds(engine::Ref<AdmobNativePanel>) {}

}  // namespace gunsim
