#include "plot/decimali.h"

#include <cmath>

namespace torre {
namespace {

// Far above the error of a few operations on doubles (about 1e-15 of the value), far
// below what a label of 8 characters can show (1e-7).
constexpr double tolleranza = 1e-9;

double scarto_ammesso(double v) {
    return tolleranza * std::fmax(1.0, std::fabs(v));
}

} // namespace

bool quasi_intero(double v) {
    return std::fabs(v - std::round(v)) <= scarto_ammesso(v);
}

double parte_intera(double v) {
    return quasi_intero(v) ? std::round(v) : std::trunc(v);
}

} // namespace torre
