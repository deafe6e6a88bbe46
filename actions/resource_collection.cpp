#include "actions/resource_collection.h"

namespace brenvale::actions {

using namespace std::chrono_literals;

void ResourceCollection::KaynakTopla() {
    a_.bind(kResourceBindings);
    const auto& castScreen = vision::findScreenTest(kResourceTests, "cast screen");
    if (!a_.test(castScreen)) return;
    // Either sign will do: the picture, or the red badge on the same capture.
    if (!a_.test(vision::findScreenTest(kResourceTests, "resources ready")) &&
        a_.count(findColourCount(kResourceCounts, "resources red")) < 20)
        return;
    a_.wait(1s);
    a_.click(926, 647, 2);
    a_.wait(2s);
    if (a_.count(findColourCount(kResourceCounts, "production button")) > 50) {
        a_.click(561, 616, 2);
        a_.wait(3s);
        while (!a_.test(castScreen) && a_.state.Durdur) {
            a_.wait(500ms);
            if (rewardPopupCollect_) rewardPopupCollect_();
        }
    }
    a_.wait(2s);
    a_.click(724, 604, 2);
    a_.wait(3s);
    a_.click(985, 613, 2);
    a_.wait(2s);
}

}  // namespace brenvale::actions
