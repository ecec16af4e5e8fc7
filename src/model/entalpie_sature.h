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

// `formula`, of a vector of four temperatures, at the n temperatures t (a multiple of four)
// into v, four at a time: the loop of the functions that evaluate many at once.
template <class F>
[[gnu::always_inline]] inline void quattro_alla_volta(const double* t, double* v, int n,
                                                      F formula) {
    for (int g = 0; g < n; g += 4) {
        quattro_temperature q;
        __builtin_memcpy(&q, t + g, sizeof q);
        const quattro_temperature e = formula(q);
        __builtin_memcpy(v + g, &e, sizeof e);
    }
}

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

// The humidity of saturated air, g/kg of dry air, from r the total pressure over the vapour
// pressure.
template <class D> inline D titolo_da_rapporto(D r) {
    const double phi = 100.0 / 100.0;
    return 1000.0 * 0.622 * phi / (r - phi);
}

// The humidity (g/kg of dry air) of air at t, not below -10 °C, of relative humidity ur (%).
template <class D> inline D titolo_da_ur_entro(D ur, D t, double pressione) {
    const D ps = pressione_saturazione_entro(t);
    const D phi = ur / 100.0;
    return 1000.0 * 0.622 * phi / (pressione / ps - phi);
}

// The enthalpy of air at t of humidity x (g/kg), kJ/kg of dry air.
template <class D> inline D entalpia_titolo(D t, D x) {
    return 1.004 * t + (1.926 * t + 2490.0) * x / 1000.0;
}

// entalpia_satura for t not below -10 °C, kJ/kg of dry air: the humidity
// at 100 %, then the enthalpy of the air.
template <class D> inline D entalpia_satura_entro(D t, double pressione) {
    return entalpia_titolo(t, titolo_da_rapporto(pressione / pressione_saturazione_entro(t)));
}

// The slope of pressione_saturazione_entro, Pa/K.
template <class D> inline D pendenza_pressione_saturazione(D t) {
    const D T = t + 10.0;
    return 9.81 *
           (2.595377 + T * (2 * 0.085580442 + T * (3 * 0.00068916518 + T * 4 * 4.76601456e-5)));
}

// The enthalpy's slope from its humidity x and the humidity's slope dx.
template <class D> inline D pendenza_da_titolo(D t, D x, D dx) {
    return 1.004 + 1.926 * x / 1000.0 + (1.926 * t + 2490.0) * dx / 1000.0;
}

// entalpia_satura_entro at t, bit for bit, and its slope in kJ/(kg K), from the same vapour
// pressure and humidity: the humidity's slope is 622 p ps' / (p - ps)², which is
// x² r² ps' / (622 p) with no division of its own. The slope is enough to steer Newton's
// steps and to bound the curve, not bit for bit any value of the program.
template <class D> struct entalpia_e_pendenza { D entalpia, pendenza; };

template <class D> inline entalpia_e_pendenza<D> entalpia_satura_e_pendenza(D t, double pressione) {
    const D r = pressione / pressione_saturazione_entro(t);
    const D x = titolo_da_rapporto(r);
    const D dx = x * x * (r * r) * pendenza_pressione_saturazione(t) * (1.0 / (622.0 * pressione));
    return {entalpia_titolo(t, x), pendenza_da_titolo(t, x, dx)};
}

// The slope alone.
template <class D> inline D pendenza_entalpia_satura_entro(D t, double pressione) {
    return entalpia_satura_e_pendenza(t, pressione).pendenza;
}

// The Newton step towards the temperature where the saturated enthalpy meets h, its humidity
// and slope from one division, 1 / (p - ps): the curve rounded otherwise than
// entalpia_satura_entro, some parts in 1e15, to find a root by, not a value of the program.
// Written once for a temperature and for a vector of them.
template <class D> inline D passo_entalpia_satura(D t, D h, double pressione) {
    const D ps = pressione_saturazione_entro(t);
    const D inverso = 1.0 / (pressione - ps);
    const D x = 622.0 * ps * inverso;
    const D dx = 622.0 * pressione * pendenza_pressione_saturazione(t) * inverso * inverso;
    return (entalpia_titolo(t, x) - h) / pendenza_da_titolo(t, x, dx);
}

} // namespace torre
