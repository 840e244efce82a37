#pragma once

#include "graphics/DispMetrics.h"

namespace rb {

class TControl;
class TWinControl;

/// DefaultMetrics for a control that is not the toolkit's.
const TDispMetrics& GetControlMetrics(const TControl& control);
/// Gives a control and all in it these metrics, which must outlive them. Nothing is scaled.
void SetMetricsTree(TControl& control, const TDispMetrics& metrics);

/// Gives a tree that is laid out for 96 PPI these metrics, and scales it to them. A second call changes nothing.
void ApplyMetrics(TWinControl& control, const TDispMetrics& metrics);
void ApplyMainMetrics(TWinControl& control);
void ApplyPopupsMetrics(TWinControl& control);
void ApplyRoundedMetrics(TWinControl& control);

} // namespace rb
