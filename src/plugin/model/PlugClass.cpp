#include "plugin/model/PlugClass.h"

#include <algorithm>

namespace rb {

namespace {

struct TFamily {
    TPlugClass Effect;
    TPlugClass Generator;
    std::wstring_view LongLabel;
    std::wstring_view ShortEffectLabel;
    std::wstring_view ShortGeneratorLabel;
    std::wstring_view FormatName;
    std::wstring_view Folder;
};

constexpr TFamily Families[] = {
    {pcVSTEffect, pcVSTGenerator, L"VST", L"VST", L"VSTi", L"VST", L"VST\\"},
    {pcDirectXEffect, pcDirectXGenerator, L"DirectX", L"DX", L"DXi", L"DirectX", L""},
    {pcNativeEffect, pcNativeGenerator, L"TL", L"TL", L"TL", L"TL", L"Tessa\\"},
    {pcVST3Effect, pcVST3Generator, L"VST3", L"VST3", L"VST3", L"VST3", L"VST3\\"},
    {pcAudioUnitEffect, pcAudioUnitGenerator, L"AudioUnit", L"AU", L"AU", L"AU", L"AudioUnit\\"},
};

const TFamily* FamilyOf(TPlugClass plugClass) {
    const auto family = std::ranges::find_if(
        Families, [=](const TFamily& row) { return row.Effect == plugClass || row.Generator == plugClass; });
    return family == std::end(Families) ? nullptr : family;
}

std::wstring FormatNames(std::span<const TPlugClass> classes, std::wstring_view separator) {
    std::wstring names;
    for (const TPlugClass plugClass : classes) {
        if (const TFamily* family = FamilyOf(plugClass))
            names.append(names.empty() ? L"" : separator).append(family->FormatName);
    }
    return names;
}

TPluginKind DeriveKind(std::span<const TPlugClass> classes) {
    const auto last = std::find_if(classes.rbegin(), classes.rend(), FamilyOf);
    return last != classes.rend() && IsGeneratorClass(*last) ? pkSynth : pkEffect;
}

} // namespace

std::wstring PlugClassToText(TPlugClass plugClass, bool shortLabel) {
    const TFamily* family = FamilyOf(plugClass);
    if (!family)
        return {};
    const bool isEffect = plugClass == family->Effect;
    if (shortLabel)
        return std::wstring(isEffect ? family->ShortEffectLabel : family->ShortGeneratorLabel);
    return std::wstring(family->LongLabel) + (isEffect ? L" (fx)" : L" (gen)");
}

TPlugClass PlugClassVariant(bool effect, TPlugClass plugClass) {
    const TFamily* family = FamilyOf(plugClass);
    if (!family)
        return plugClass;
    return effect ? family->Effect : family->Generator;
}

TPlugClass EffectPlugClass(TPlugClass plugClass) {
    return PlugClassVariant(true, plugClass);
}

bool IsEffectClass(TPlugClass plugClass) {
    return PlugClassVariant(false, plugClass) != plugClass;
}

bool IsGeneratorClass(TPlugClass plugClass) {
    return PlugClassVariant(true, plugClass) != plugClass;
}

std::wstring PlugClassFolder(TPlugClass plugClass) {
    const TFamily* family = FamilyOf(plugClass);
    return std::wstring(family ? family->Folder : L"");
}

std::wstring CategoryFolder(TPlugClass plugClass, TVerifiedAnswer effectState, TVerifiedAnswer generatorState) {
    if (effectState == TVerifiedAnswer::Yes)
        return L"Effects\\" + PlugClassFolder(plugClass);
    if (generatorState == TVerifiedAnswer::Yes)
        return L"Generators\\" + PlugClassFolder(plugClass);
    return PlugClassFolder(plugClass);
}

TPluginLabels MakePluginLabels(std::span<const TPlugClass> classes, bool has32, bool has64, TPluginKind kind,
                               bool compact, bool deriveKind) {
    if (kind == pkUndetermined && deriveKind)
        kind = DeriveKind(classes);

    TPluginLabels labels;
    labels.Formats = FormatNames(classes, compact ? L"+" : L" + ");
    labels.Kind = kind == pkEffect ? L"Effect" : kind == pkSynth ? L"Synth" : L"?";
    labels.Bits = has32 && has64 ? L"32+64" : has32 ? L"32" : has64 ? L"64" : L"";
    return labels;
}

} // namespace rb
