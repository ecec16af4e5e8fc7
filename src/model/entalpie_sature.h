// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vapour pressure and the enthalpy of saturated air as inline formulas, for the loops
// that evaluate many temperatures at once (the points of a Merkel sum): visible to the
// compiler, they are vectorised. psicro.cpp computes its own values with them, so that a
// point evaluated here is bit for bit the one entalpia_satura gives.

namespace torre {

// Four temperatures (or enthalpies) at once, a vector the compiler maps to the processor's.
using quattro_temperature = double __attribute__((vector_size(32)));

// A function over such vectors built for AVX2 as well, the build chosen at load time where
// the processor has it: the same operations with the same roundings (no fused multiply-add).
// Clang refuses the vectors between an AVX2 build and the inline formulas built without it,
// so under Clang (the fuzzing build) there is one plain build.
#if defined(__clang__)
#define TORRE_ANCHE_AVX2
#else
#define TORRE_ANCHE_AVX2 [[gnu::target_clones("avx2", "default")]]
#endif

// pressione_saturazione for t not below -10 °C, the polynomial's lowest, Pa.
// Written once for a temperature and for a vector of them (quattro_temperature): each lane
// takes the same operations in the same order, so it rounds as the single value does.
template <class D> inline D pressione_saturazione_entro(D t) {
    const D T = t + 10.0;
    const D T2 = T * T;
    // mm of water column, times 9.81 to Pa
    return 9.81 * (25.96529 + 2.595377 * T + 0.085580442 * T2 + 0.00068916518 * T2 * T +
                   4.76601456e-5 * T2 * T2);
}

// entalpia_satura for t not below -10 °C, kJ/kg of dry air: the humidity
// at 100 %, then the enthalpy of the air.
template <class D> inline D entalpia_satura_entro(D t, double pressione) {
    const D ps = pressione_saturazione_entro(t);
    const double phi = 100.0 / 100.0;
    const D x = 1000.0 * 0.622 * phi / (pressione / ps - phi);
    return 1.004 * t + (1.926 * t + 2490.0) * x / 1000.0;
}

// The slope of entalpia_satura_entro at t, kJ/(kg K), for a temperature or a vector of them:
// enough to steer Newton's steps, not bit for bit any value of the program.
template <class D> inline D pendenza_entalpia_satura_entro(D t, double pressione) {
    const D T = t + 10.0;
    const D ps = pressione_saturazione_entro(t);
    const D dps =
        9.81 * (2.595377 + T * (2 * 0.085580442 + T * (3 * 0.00068916518 + T * 4 * 4.76601456e-5)));
    const D x = 622.0 * ps / (pressione - ps);
    const D dx = x * (pressione * dps) / (ps * (pressione - ps));
    return 1.004 + 1.926 * x / 1000.0 + (1.926 * t + 2490.0) * dx / 1000.0;
}

// The Newton step towards the temperature where entalpia_satura_entro meets h.
inline double passo_entalpia_satura(double t, double h, double pressione) {
    return (entalpia_satura_entro(t, pressione) - h) / pendenza_entalpia_satura_entro(t, pressione);
}

} // namespace torre
