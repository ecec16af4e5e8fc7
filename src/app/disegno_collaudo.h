#pragma once
// The Collaudo diagram: both demand curves and both characteristic lines on logarithmic axes,
// or the performance-curve method's cross-plot, from the window's last evaluation.

namespace torre {

void disegna_collaudo();

} // namespace torre
