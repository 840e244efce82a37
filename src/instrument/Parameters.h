#pragma once

namespace rb {

/// The numbers under which the host, the engine and stored projects know the parameters.
enum TParam : int {
    prString,
    prCoils,
    prPickup,
    prTone,
    prSlap,
    prFret,
    prHarmonic,
    prDamp,
    prVelVScale,
    prVelDScale,
    prUnknown1,
    prUnknown2,
    prAmpType,
    prDrive,
    prPresence,
    prFeedback,
    prEQLow,
    prEQMid,
    prEQHigh,
    prCabType,
    prFX,
    prFXPar1,
    prFXPar2,
    prUnknown3,
    prMode,
    prTiming,
    prLatch,
    prGlissando,
    prModCoarse, ///< Reaches the engine as MIDI controller 1.
};

constexpr int EngineParamCount = prModCoarse;
constexpr int ParamCount = prModCoarse + 1;

} // namespace rb
