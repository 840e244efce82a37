/*
 * Declares the side of a plugin that the user sees and edits. IEditController describes the
 * parameters, converts their values and creates the IPlugView, which the host attaches to a window
 * of its own. Calls also run the other way: the plugin reports edits and restarts through
 * IComponentHandler, asks for a new size through IPlugFrame, and gets a context menu from
 * IComponentHandler3. Units and program lists form a separate tree, which parameters join through
 * their unitId.
 */
#pragma once

#include "plugin/vst3/Vst3Base.h"

// The binary interface of VST 3: the edit controller with its parameters, programs, view and menus.

namespace rb {

constexpr char kPlatformTypeHWND[] = "HWND";

// Holds edges, not a size: the width is right minus left and the height bottom minus top.
struct ViewRect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};
static_assert(sizeof(ViewRect) == 16);

// Declared ahead because the view and the frame name each other in their operations.
struct IPlugFrame;

struct IPlugView : FUnknown {
    static constexpr TUID iid = MakeTUID(0x5BC32507, 0xD06049EA, 0xA6151B52, 0x2B755B29);

    virtual tresult IsPlatformTypeSupported(const char* type) = 0;
    // The parent is a window handle when the type is kPlatformTypeHWND. SetFrame comes before this
    // call, and Removed has to come before the parent window is destroyed.
    virtual tresult Attached(void* parent, const char* type) = 0;
    virtual tresult Removed() = 0;
    virtual tresult OnWheel(float distance) = 0;
    virtual tresult OnKeyDown(wchar_t key, std::int16_t keyCode, std::int16_t modifiers) = 0;
    virtual tresult OnKeyUp(wchar_t key, std::int16_t keyCode, std::int16_t modifiers) = 0;
    virtual tresult GetSize(ViewRect* size) = 0;
    virtual tresult OnSize(ViewRect* newSize) = 0;
    virtual tresult OnFocus(TBool state) = 0;
    virtual tresult SetFrame(IPlugFrame* frame) = 0;
    // A yes is kResultTrue, which is 0, so the answer can't be used as a boolean.
    virtual tresult CanResize() = 0;
    // The view may change the rectangle to the nearest size it accepts, so read it again after the
    // call.
    virtual tresult CheckSizeConstraint(ViewRect* rect) = 0;
};

struct IPlugFrame : FUnknown {
    static constexpr TUID iid = MakeTUID(0x367FAF01, 0xAFA94693, 0x8D4DA2A0, 0xED0882A3);

    // Called by the plugin. The host resizes its window and then tells the view through OnSize.
    virtual tresult ResizeView(IPlugView* view, ViewRect* newSize) = 0;
};

// The bits combine in one call: 0xC reports changed parameter values and a changed latency
// together.
enum TRestartFlag : std::int32_t {
    kReloadComponent = 0x1,
    kIoChanged = 0x2,
    kParamValuesChanged = 0x4,
    kLatencyChanged = 0x8,
    kParamTitlesChanged = 0x10,
    kMidiCCAssignmentChanged = 0x20,
    kNoteExpressionChanged = 0x40,
    kIoTitlesChanged = 0x80,
    kPrefetchableSupportChanged = 0x100,
    kRoutingInfoChanged = 0x200,
    kKeyswitchChanged = 0x400,
    kParamIDMappingChanged = 0x800,
};

struct IComponentHandler : FUnknown {
    static constexpr TUID iid = MakeTUID(0x93A0BEA3, 0x0BD045DB, 0x8E890B0C, 0xC1E46AC6);

    // BeginEdit and EndEdit bracket the PerformEdit calls of one gesture, which lets the host
    // record a whole drag as a single change.
    virtual tresult BeginEdit(ParamID id) = 0;
    virtual tresult PerformEdit(ParamID id, double valueNormalized) = 0;
    virtual tresult EndEdit(ParamID id) = 0;
    virtual tresult RestartComponent(std::int32_t flags) = 0;
};

struct ParameterInfo {
    enum TFlag : std::int32_t {
        kCanAutomate = 0x1,
        kIsReadOnly = 0x2,
        kIsWrapAround = 0x4,
        kIsList = 0x8,
        kIsHidden = 0x10,
        kIsProgramChange = 0x8000,
        kIsBypass = 0x10000,
    };

    ParamID id;
    String128 title;
    String128 shortTitle;
    String128 units;
    // The number of steps, not of states: 0 means continuous, 1 a switch, and 3 gives four states,
    // at normalized 0, 1/3, 2/3 and 1.
    std::int32_t stepCount;
    double defaultNormalizedValue;
    std::int32_t unitId;
    std::int32_t flags;
};
// The three texts start at 4, 260 and 516. With stepCount at 772, the double falls on 776, a
// multiple of eight, so there is no padding.
static_assert(sizeof(ParameterInfo) == 792 && offsetof(ParameterInfo, units) == 516);
static_assert(offsetof(ParameterInfo, defaultNormalizedValue) == 776 && offsetof(ParameterInfo, flags) == 788);

struct IEditController : IPluginBase {
    static constexpr TUID iid = MakeTUID(0xDCD7BBE3, 0x7742448D, 0xA874AACC, 0x979C759E);

    // Takes what IComponent::GetState wrote, so that the controller shows the component's values.
    // The two calls below deal with the controller's own state.
    virtual tresult setComponentState(IBStream* state) = 0;
    virtual tresult setState(IBStream* state) = 0;
    virtual tresult getState(IBStream* state) = 0;
    virtual std::int32_t getParameterCount() = 0;
    virtual tresult getParameterInfo(std::int32_t index, ParameterInfo* info) = 0;
    virtual tresult getParamStringByValue(ParamID id, double valueNormalized, String128 text) = 0;
    virtual tresult getParamValueByString(ParamID id, wchar_t* text, double* valueNormalized) = 0;
    virtual double normalizedParamToPlain(ParamID id, double valueNormalized) = 0;
    virtual double plainParamToNormalized(ParamID id, double plainValue) = 0;
    virtual double getParamNormalized(ParamID id) = 0;
    virtual tresult setParamNormalized(ParamID id, double value) = 0;
    virtual tresult setComponentHandler(IComponentHandler* handler) = 0;
    // The caller owns the reference to the returned view and has to release it.
    virtual IPlugView* createView(const char* name) = 0;
};

/// The controller numbers that follow those of MIDI.
enum TExtraController : std::int16_t { kAfterTouch = 128, kPitchBend = 129, kCtrlProgramChange = 130 };

struct IMidiMapping : FUnknown {
    static constexpr TUID iid = MakeTUID(0xDF0FF9F7, 0x49B74669, 0xB63AB732, 0x7ADBF5E5);

    // Any result but kResultOk means that the controller has no parameter, and the ID is then not
    // to be used.
    virtual tresult getMidiControllerAssignment(std::int32_t busIndex, std::int16_t channel, std::int16_t controller,
                                                ParamID* id) = 0;
};

// 0 is a real unit, the root, so absence has to be marked with -1 for both parents and program
// lists.
constexpr std::int32_t kRootUnitId = 0;
constexpr std::int32_t kNoParentUnitId = -1;
constexpr std::int32_t kNoProgramListId = -1;

struct UnitInfo {
    std::int32_t id;
    std::int32_t parentUnitId;
    String128 name;
    std::int32_t programListId;
};
static_assert(sizeof(UnitInfo) == 268 && offsetof(UnitInfo, programListId) == 264);

struct ProgramListInfo {
    std::int32_t id;
    String128 name;
    std::int32_t programCount;
};
static_assert(sizeof(ProgramListInfo) == 264 && offsetof(ProgramListInfo, programCount) == 260);

struct IUnitHandler : FUnknown {
    static constexpr TUID iid = MakeTUID(0x4B5147F8, 0x4654486B, 0x8DAB30BA, 0x163A3C56);

    virtual tresult NotifyUnitSelection(std::int32_t unitId) = 0;
    virtual tresult NotifyProgramListChange(std::int32_t listId, std::int32_t programIndex) = 0;
};

// Two kinds of number are in play. getUnitInfo and getProgramListInfo take a position from 0 up to
// the count, while the operations with unitId or listId take the ID found in those records, which
// needn't equal the position.
struct IUnitInfo : FUnknown {
    static constexpr TUID iid = MakeTUID(0x3D4BD6B5, 0x913A4FD2, 0xA886E768, 0xA5EB92C1);

    virtual std::int32_t getUnitCount() = 0;
    virtual tresult getUnitInfo(std::int32_t unitIndex, UnitInfo* info) = 0;
    virtual std::int32_t getProgramListCount() = 0;
    virtual tresult getProgramListInfo(std::int32_t listIndex, ProgramListInfo* info) = 0;
    virtual tresult getProgramName(std::int32_t listId, std::int32_t programIndex, String128 name) = 0;
    virtual tresult getProgramInfo(std::int32_t listId, std::int32_t programIndex, const char* attributeId,
                                   String128 attributeValue) = 0;
    virtual tresult hasProgramPitchNames(std::int32_t listId, std::int32_t programIndex) = 0;
    virtual tresult getProgramPitchName(std::int32_t listId, std::int32_t programIndex, std::int16_t midiPitch,
                                        String128 name) = 0;
    virtual std::int32_t getSelectedUnit() = 0;
    virtual tresult selectUnit(std::int32_t unitId) = 0;
    virtual tresult getUnitByBus(std::int32_t mediaType, std::int32_t direction, std::int32_t busIndex,
                                 std::int32_t channel, std::int32_t* unitId) = 0;
    virtual tresult setUnitProgramData(std::int32_t listOrUnitId, std::int32_t programIndex, IBStream* data) = 0;
};

struct IProgramListData : FUnknown {
    static constexpr TUID iid = MakeTUID(0x8683B01F, 0x7B354F70, 0xA2651DEC, 0x353AF4FF);

    virtual tresult programDataSupported(std::int32_t listId) = 0;
    virtual tresult getProgramData(std::int32_t listId, std::int32_t programIndex, IBStream* data) = 0;
    virtual tresult setProgramData(std::int32_t listId, std::int32_t programIndex, IBStream* data) = 0;
};

// Plain data despite the name: it has no virtual operations, so the text starts at offset 0.
struct IContextMenuItem {
    enum TFlag : std::int32_t {
        kIsSeparator = 0x1,
        kIsDisabled = 0x2,
        kIsChecked = 0x4,
        // The group marks are not single bits: 0xA contains kIsDisabled and 0x11 contains
        // kIsSeparator. Compare the whole mask, or a merely disabled item passes for the start of
        // a group.
        kIsGroupStart = 0xA,
        kIsGroupEnd = 0x11,
    };

    String128 name;
    std::int32_t tag;
    std::int32_t flags;
};
static_assert(sizeof(IContextMenuItem) == 264 && offsetof(IContextMenuItem, tag) == 256);

struct IContextMenuTarget : FUnknown {
    static constexpr TUID iid = MakeTUID(0x3CDF2E75, 0x85D34144, 0xBF86D36B, 0xD7C4894D);

    // Receives the tag of the chosen item, which lets one target serve several items.
    virtual tresult executeMenuItem(std::int32_t tag) = 0;
};

struct IContextMenu : FUnknown {
    static constexpr TUID iid = MakeTUID(0x2E93C863, 0x0C9C4588, 0x97DBECF5, 0xAD17817D);

    virtual std::int32_t getItemCount() = 0;
    virtual tresult getItem(std::int32_t index, IContextMenuItem* item, IContextMenuTarget** target) = 0;
    virtual tresult addItem(const IContextMenuItem* item, IContextMenuTarget* target) = 0;
    virtual tresult removeItem(const IContextMenuItem* item, IContextMenuTarget* target) = 0;
    virtual tresult popup(std::int32_t x, std::int32_t y) = 0;
};

struct IComponentHandler3 : FUnknown {
    static constexpr TUID iid = MakeTUID(0x69F11617, 0xD26B400D, 0xA4B6B964, 0x7B6EBBAB);

    // The ID goes by pointer so that it can be left out: null asks for a menu of the view in
    // general.
    virtual IContextMenu* createContextMenu(IPlugView* view, const ParamID* id) = 0;
};

} // namespace rb
