#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rb {

/// A plugin's format family, and whether it is the family's effect or its generator. The numbers are stored in
/// database files, and a format module may bring numbers that are not listed here.
enum TPlugClass : std::int32_t {
    pcNone = -1,
    pcVSTEffect = 0,
    pcDirectXEffect = 1,
    pcNativeEffect = 2,
    pcNativeGenerator = 3,
    pcVSTGenerator = 4,
    pcDirectXGenerator = 5,
    pcVST3Effect = 7,
    pcVST3Generator = 8,
    pcAudioUnitEffect = 9,
    pcAudioUnitGenerator = 10,
};

/// What loading a plugin showed it to be.
enum TPluginKind : std::uint16_t { pkUndetermined, pkEffect, pkSynth };

/// One of a plugin's answers that are known only once it has been verified.
enum class TVerifiedAnswer : std::uint8_t { Yes, No, NotVerified };

/// "VSTi" or "VST (gen)"; empty for an unlisted class.
std::wstring PlugClassToText(TPlugClass plugClass, bool shortLabel);

/// The effect or the generator of the class's family. An unlisted class is both of its own variants.
TPlugClass PlugClassVariant(bool effect, TPlugClass plugClass);
TPlugClass EffectPlugClass(TPlugClass plugClass);

/// Both are false for an unlisted class.
bool IsEffectClass(TPlugClass plugClass);
bool IsGeneratorClass(TPlugClass plugClass);

constexpr bool IsNativeClass(TPlugClass plugClass) {
    return plugClass == pcNativeEffect || plugClass == pcNativeGenerator;
}
constexpr bool IsVST2Class(TPlugClass plugClass) {
    return plugClass == pcVSTEffect || plugClass == pcVSTGenerator;
}
constexpr bool IsVST3Class(TPlugClass plugClass) {
    return plugClass == pcVST3Effect || plugClass == pcVST3Generator;
}

/// The family's folder in the plugin database, with its backslash; empty when it has none.
std::wstring PlugClassFolder(TPlugClass plugClass);

/// "Effects\" or "Generators\" when the plugin is known to be one, followed by PlugClassFolder.
std::wstring CategoryFolder(TPlugClass plugClass, TVerifiedAnswer effectState, TVerifiedAnswer generatorState);

struct TPluginLabels {
    std::wstring Formats; ///< "VST + VST3"
    std::wstring Kind;    ///< "Effect", "Synth" or "?"
    std::wstring Bits;    ///< "32+64"
};

/// With `deriveKind`, an undetermined kind is taken from the last listed class.
TPluginLabels MakePluginLabels(std::span<const TPlugClass> classes, bool has32, bool has64, TPluginKind kind,
                               bool compact, bool deriveKind);

} // namespace rb
