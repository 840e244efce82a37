#include "plugin/model/AudioPluginHost.h"

namespace rb {

constinit TDisplayMetricsLink DisplayMetricsLink;

TDisplayScale TAudioPluginHostIf::GetDisplayScale() {
    const TDispMetrics* metrics = GetDisplayMetrics();
    return metrics && DisplayMetricsLink.ScaleOf ? DisplayMetricsLink.ScaleOf(*metrics) : TDisplayScale();
}

} // namespace rb
