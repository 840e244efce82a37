/*
 * Exercises the objects that the host side hands to a VST3 plugin: the context, handlers, menus,
 * command lists, messages and event lists. The fixture loads a plugin, gives it an editor without
 * a window, and then plays the plugin's part by calling those interfaces directly. What reaches
 * the host is read back from the rig's log. Several tests destroy the plugin while still holding
 * such objects, which must then answer calls without it; the fixture's Plugin and Editor
 * references must not be used after that point.
 */
#include "plugin/vst3/VST3Message.h"
#include "plugin/vst3/Vst3Rig.h"
#include "runtime/Scope.h"

#include <gtest/gtest.h>

namespace rb {
namespace {

using namespace vst3_fixture;

// Takes one extra reference and gives it back, since release returns the count that remains. An
// object held once goes to 2 and back, and the result is 1.
int ReferencesOf(FUnknown& object) {
    object.addRef();
    return static_cast<int>(object.release());
}

class TCountingTarget : public TVst3Object<IContextMenuTarget> {
public:
    std::vector<int> Tags;

    tresult executeMenuItem(std::int32_t tag) override {
        Tags.push_back(tag);
        return kResultOk;
    }
};

/// An editor without a window, which holds the plugin's view and notes its input.
class TNotingEditor : public TVST3EditorBase {
public:
    // The view is created together with the editor, so it can be passed to menu calls as soon as
    // the fixture is built.
    explicit TNotingEditor(TVST3Plugin& plugin) : TVST3EditorBase(plugin), View(plugin.CreateEditorView()) {}

    TInterfacePtr<IPlugView> View;
    TTexts Input;

    // Dropping the reference here lets the view go before the module is left, which the count of 0
    // objects at module exit depends on.
    void CloseAndReleaseView() override { View.Reset(); }

    // Claims presses and declines releases, so a test can tell that this answer travels back
    // through the plugin.
    bool KeyToView(bool down, int virtualKey, std::int32_t shiftFlags) override {
        Input.push_back(Format(L"key %d %d %d", int{down}, virtualKey, shiftFlags));
        return down;
    }

    bool WheelToView(float notches) override {
        Input.push_back(L"wheel " + FloatToStr(notches));
        return true;
    }
};

/// A loaded plugin whose editor lies at (100, 200).
class Vst3HostObjects : public testing::Test {
protected:
    Vst3HostObjects() { Editor.SetPosition(100, 200); }

    // The create call returns a reference that the caller owns. Adopt takes it over, so the menu
    // is released when the pointer goes.
    TInterfacePtr<IContextMenu> MenuOf(ParamID id) {
        return TInterfacePtr<IContextMenu>::Adopt(
            Rig.HostObject<IComponentHandler3>()->createContextMenu(Editor.View.Get(), &id));
    }

    /// A line for each entry that the host was asked to show: its caption and flags.
    TTexts ShownEntries() const {
        // The number of lines collected so far doubles as the index of the next entry, and the
        // loop ends at the first index without one. A menu must have been shown before this is
        // called.
        TTexts lines;
        while (const TParamMenuInfo* entry = Rig.Host.ShownMenu->GetItem(static_cast<int>(lines.size())))
            lines.push_back(Format(L"%s %d", entry->Caption, entry->Flags));
        return lines;
    }

    // Members are built in this order and destroyed in reverse. The link has to be in place before
    // the rig loads the plugin and asks for its editor, and it must last until the rig is gone.
    // The cast to TNotingEditor below relies on this factory having made the editor.
    const TScopedValue<TVst3GuiLink> Link{Vst3GuiLink,
                                          TVst3GuiLink{[](TVST3Plugin& plugin) -> std::unique_ptr<TVST3EditorBase> {
                                              return std::make_unique<TNotingEditor>(plugin);
                                          }}};
    TVst3Rig Rig;
    TVST3Plugin& Plugin = Rig.Load();
    TNotingEditor& Editor = static_cast<TNotingEditor&>(*Plugin.GetEditor(0));
};

TEST_F(Vst3HostObjects, EachLeadsToTheOthersAndOutlivesItsOwnerHarmlessly) {
    const auto handler = Rig.HostObject<IComponentHandler>();
    EXPECT_EQ(handler.Get(), Rig.Probe->Handler);
    TInterfacePtr<IHostApplication> context;
    EXPECT_EQ(Rig.HostObject<IHostCommandHandler>()->queryInterface(IHostApplication::iid, context.PutVoid()),
              kResultOk);
    EXPECT_EQ(context.Get(), Rig.Probe->Context);

    String128 name = L"?";
    context->GetName(name);
    EXPECT_STREQ(name, L"");
    // Starts as a non-null pointer, so the nullptr expected below shows that the refused call
    // cleared it.
    void* object = name;
    EXPECT_EQ(context->CreateInstance(IAttributeList::iid, IAttributeList::iid, &object), kResultFalse);
    EXPECT_EQ(object, nullptr);

    // Once the plugin is gone, the test holds the one remaining reference to the handler. A
    // restart request is still answered with kResultOk, but the context no longer leads to the
    // handler.
    Rig.Plugin.reset();
    EXPECT_EQ(ReferencesOf(*handler), 1);
    EXPECT_EQ(handler->RestartComponent(kReloadComponent), kResultOk);
    EXPECT_EQ(context->queryInterface(IComponentHandler::iid, &object), kResultFalse);
}

TEST_F(Vst3HostObjects, EachObjectIsItsOwnFUnknownAndLeadsBackToItsInterface) {
    // Faults are collected as texts and compared once at the end, because some of the checks run
    // inside calls made by the plugin.
    TTexts faults;
    // The count is taken before queryInterface, so a correct object shows exactly one more
    // afterwards. Asking the result for the object's own interface must then give the same
    // address, not merely a working one.
    const auto check = [&](const wchar_t* name, FUnknown* object, const TUID& own) {
        const int references = ReferencesOf(*object);
        TInterfacePtr<FUnknown> unknown;
        TInterfacePtr<FUnknown> back;
        if (object->queryInterface(FUnknown::iid, unknown.PutVoid()) != kResultOk || unknown.Get() != object)
            faults.push_back(Format(L"%s is not its own FUnknown", name));
        else if (ReferencesOf(*object) != references + 1)
            faults.push_back(Format(L"%s added no reference", name));
        else if (unknown->queryInterface(own, back.PutVoid()) != kResultOk || back.Get() != object)
            faults.push_back(Format(L"%s does not lead back", name));
    };

    check(L"host context", Rig.Probe->Context, IHostApplication::iid);
    check(L"component handler", Rig.HostObject<IComponentHandler>().Get(), IComponentHandler::iid);
    check(L"menu handler", Rig.HostObject<IComponentHandler3>().Get(), IComponentHandler3::iid);
    check(L"unit handler", Rig.HostObject<IUnitHandler>().Get(), IUnitHandler::iid);
    const auto commands = Rig.HostObject<IHostCommandHandler>();
    check(L"command handler", commands.Get(), IHostCommandHandler::iid);
    // The adopted temporary lives until the end of the whole statement, so the list stays alive
    // during the check.
    check(L"command list", TInterfacePtr<ICommandList>::Adopt(commands->createParamCommands(GainID)).Get(),
          ICommandList::iid);

    TInterfacePtr<IMessage> message;
    Rig.HostObject<IHostApplication>()->CreateInstance(IMessage::iid, IMessage::iid, message.PutVoid());
    check(L"message", message.Get(), IMessage::iid);
    check(L"attribute list", message->GetAttributes(), IAttributeList::iid);

    const auto menu = MenuOf(GainID);
    check(L"context menu", menu.Get(), IContextMenu::iid);
    IContextMenuItem item{};
    IContextMenuTarget* target = nullptr;
    menu->getItem(0, &item, &target);
    check(L"menu target", target, IContextMenuTarget::iid);

    // The stream is checked while the plugin is being asked for its state, and SavedState sets off
    // that call. The processing objects below are likewise reached through the data of a running
    // process call.
    Rig.Watch(L"component.getState",
              [&](TCall& call) { check(L"stream", static_cast<IBStream*>(call.Data), IBStream::iid); });
    SavedState(Plugin);
    Rig.Watch(L"component.process", [&](TCall& call) {
        const ProcessData& data = *static_cast<ProcessData*>(call.Data);
        check(L"parameter changes", data.inputParameterChanges, IParameterChanges::iid);
        std::int32_t index = 0;
        check(L"value queue", data.outputParameterChanges->AddParameterData(GainID, &index), IParamValueQueue::iid);
        check(L"event list", data.inputEvents, IEventList::iid);
    });
    Rig.Process();
    EXPECT_EQ(faults, TTexts());
}

TEST_F(Vst3HostObjects, TheEditorGetsInputAndItsResizingIsReportedOnce) {
    EXPECT_TRUE(Plugin.HasEditor && Editor.View);
    EXPECT_TRUE(Plugin.EditorKeyDown('A', 5));
    EXPECT_FALSE(Plugin.EditorKeyUp('A', 0));
    // The view is told notches, not raw wheel units: -60 arrives as -0.5, so 120 units make one
    // notch.
    EXPECT_TRUE(Plugin.EditorMouseWheel(-60));
    EXPECT_EQ(Editor.Input, (TTexts{L"key 1 65 5", L"key 0 65 0", L"wheel -0.5"}));

    // The resize is passed on from Idle, and the second Idle must not repeat it.
    Plugin.EditorWasResized();
    Plugin.Idle();
    Plugin.Idle();
    EXPECT_EQ(Rig.Host.TakeCalls(), TTexts{L"resized 0"});

    Rig.Plugin.reset();
    EXPECT_EQ(Rig.TakeCalls({L"exit"}), TTexts{L"module.exit with 0 objects"});
}

TEST_F(Vst3HostObjects, APluginCanReadTheContextMenuAndRunItsEntries) {
    const ParamID id = BendID;
    // A menu needs both a view and a parameter; without either one the result is null.
    EXPECT_EQ(Rig.HostObject<IComponentHandler3>()->createContextMenu(nullptr, &id), nullptr);
    EXPECT_EQ(Rig.HostObject<IComponentHandler3>()->createContextMenu(Editor.View.Get(), nullptr), nullptr);

    const auto menu = MenuOf(id);
    TTexts items;
    IContextMenuItem item{};
    IContextMenuTarget* target = nullptr;
    // Each getItem overwrites item and target, so after the loop both belong to the last entry,
    // Link with tag 2. The steps below rely on that.
    for (int index = 0; index < menu->getItemCount(); ++index) {
        EXPECT_EQ(menu->getItem(index, &item, &target), kResultOk);
        items.push_back(Format(L"%s %d %d", BoundedText(item.name), item.tag, item.flags));
    }
    EXPECT_EQ(items, (TTexts{L"Reset 0 0", L"- 1 1", L"Link 2 6"}));

    const int references = ReferencesOf(*target);
    TInterfacePtr<IContextMenuTarget> kept;
    target->queryInterface(IContextMenuTarget::iid, kept.PutVoid());
    EXPECT_EQ(ReferencesOf(*target), references + 1);
    EXPECT_EQ(kept->executeMenuItem(2), kResultOk);
    // The first number follows the parameter and the second is the tag: Link on the Bend parameter
    // gives 1 and 2.
    EXPECT_EQ(Rig.Host.TakeCalls(), TTexts{L"command 1 2"});

    // Removing an entry works once. The target kept from before stays alive but refuses tag 2,
    // because that entry is no longer in the menu.
    EXPECT_EQ(menu->removeItem(&item, nullptr), kResultOk);
    EXPECT_EQ(menu->removeItem(&item, nullptr), kResultFalse);
    EXPECT_EQ(kept->executeMenuItem(2), kResultFalse);
    // A bad index also clears both outputs, so nothing from the earlier successful call is left in
    // them.
    EXPECT_EQ(menu->getItem(-1, &item, &target), kInvalidArgument);
    EXPECT_TRUE(item.name[0] == 0 && !target);

    Rig.Plugin.reset();
    EXPECT_EQ(kept->executeMenuItem(0), kResultFalse);
    EXPECT_EQ(menu->popup(0, 0), kResultFalse);
}

TEST_F(Vst3HostObjects, AClickRunsItsCommandAfterThePluginHasLetGoOfTheMenu) {
    // The pop-up runs in a lambda so that the test's own menu pointer is released before any click
    // arrives. Mine gets the target, Off gets none.
    const auto target = MakeVst3Object<TCountingTarget>();
    const auto popUp = [&] {
        const auto menu = MenuOf(GainID);
        for (const IContextMenuItem& item : {IContextMenuItem{L"Mine", 0, 4}, IContextMenuItem{L"Off", 51, 2}})
            menu->addItem(&item, item.tag == 0 ? target.Get() : nullptr);
        menu->popup(5, 6);
    };
    popUp();
    popUp();
    EXPECT_EQ(Rig.Host.TakeCalls(), TTexts(2, L"popup 105 206"));
    EXPECT_EQ(ShownEntries(), (TTexts{L"&Reset 9", L"- 11", L"Link 12", L"Mine 21", L"Off 0"}));
    // One reference is the test's own. Two menus were shown but just one more reference exists, so
    // the second menu replaced the first.
    EXPECT_EQ(ReferencesOf(*target), 2);

    // Indices -1 and 5 lie outside the five entries, and Off at 4 has no effect. Reset at 0 runs
    // the host's command. Mine at 3 also carries tag 0, yet it must reach its own target and not
    // the host.
    for (const int index : {-1, 0, 3, 4, 5})
        Plugin.MenuItemClicked(*Rig.Host.ShownMenu, index);
    EXPECT_EQ(Rig.Host.TakeCalls(), TTexts{L"command 0 0"});
    EXPECT_EQ(target->Tags, std::vector{0});

    Rig.Plugin.reset();
    EXPECT_EQ(ReferencesOf(*target), 1);
}

TEST_F(Vst3HostObjects, CommandListsAreReadRunAndShown) {
    const auto handler = Rig.HostObject<IHostCommandHandler>();
    // The first list is released at once and a second is created. The count of 2 below means that
    // something besides the test holds the second list.
    handler->createParamCommands(VoicesID)->release();
    const auto list = TInterfacePtr<ICommandList>::Adopt(handler->createParamCommands(VoicesID));
    EXPECT_EQ(ReferencesOf(*list), 2);

    TTexts commands;
    for (TCommandInfo info{}; list->getCommandInfo(static_cast<int>(commands.size()), &info) == kResultOk;)
        commands.push_back(Format(L"%s %d", BoundedText(info.title), info.flags));
    EXPECT_EQ(commands, (TTexts{L"Reset 1", L"- 3", L"Link 4"}));
    EXPECT_EQ(list->getCommandCount(), 3);

    EXPECT_EQ(list->executeCommand(3), kResultFalse);
    EXPECT_EQ(list->executeCommand(0), kResultOk);
    EXPECT_EQ(handler->popupCommandMenu(nullptr, 0, 0, nullptr), kResultFalse);
    // Without a view the editor's position is added, so (1, 2) becomes (101, 202). With the view
    // given, the same point is passed on unchanged.
    handler->popupCommandMenu(list.Get(), 1, 2, nullptr);
    handler->popupCommandMenu(list.Get(), 1, 2, Editor.View.Get());
    Plugin.MenuItemClicked(*Rig.Host.ShownMenu, 2);
    EXPECT_EQ(Rig.Host.TakeCalls(), (TTexts{L"command 2 0", L"popup 101 202", L"popup 1 2", L"command 2 2"}));
}

TEST_F(Vst3HostObjects, NullsForWhatMustBeGivenAreRefused) {
    const auto context = Rig.HostObject<IHostApplication>();
    const auto menu = MenuOf(GainID);
    const auto events = MakeVst3Object<TVST3EventList>();
    const auto message = MakeVst3Object<TVST3Message>();
    // Stores a text first, so the getString call below has a value to deliver and is refused for
    // its null buffer.
    message->GetAttributes()->setString("text", L"abc");
    const std::vector<tresult> answers{
        context->queryInterface(IComponentHandler::iid, nullptr),
        context->CreateInstance(IMessage::iid, IMessage::iid, nullptr),
        message->queryInterface(IMessage::iid, nullptr),
        menu->addItem(nullptr, nullptr),
        events->AddEvent(nullptr),
        message->GetAttributes()->getString("text", nullptr, 8),
    };
    EXPECT_EQ(answers, std::vector(answers.size(), kInvalidArgument));
    EXPECT_EQ(menu->queryInterface(IContextMenu::iid, nullptr), kInvalidArgument);
    // Removing a null item counts as not found and gives kResultFalse, unlike the calls above. The
    // counts that follow show that the refused additions changed nothing.
    EXPECT_EQ(menu->removeItem(nullptr, nullptr), kResultFalse);
    EXPECT_EQ(std::tuple(menu->getItemCount(), events->GetEventCount()), std::tuple(3, 0));
}

TEST(Vst3Message, AttributesHaveOneKindAndExactNames) {
    const auto message = MakeVst3Object<TVST3Message>();
    EXPECT_STREQ(message->GetMessageID(), "");
    IAttributeList& list = *message->GetAttributes();
    std::int64_t integer = 0;
    double real = 0;
    list.setInt("a", 1);
    list.setInt("A", 2);
    EXPECT_TRUE(list.getInt("a", &integer) == kResultOk && integer == 1);
    // A name holds one value of one kind. Setting a float under "a" replaces the integer, so
    // asking for the integer fails afterwards; "A" is a separate entry.
    list.setFloat("a", 1.5);
    EXPECT_EQ(list.getInt("a", &integer), kResultFalse);
    EXPECT_TRUE(list.getFloat("a", &real) == kResultOk && real == 1.5);

    list.setString("text", L"abc");
    std::wstring buffer = L"?????";
    // The size is in bytes and a wchar_t takes two here. Six bytes hold abc without a terminator
    // and leave both question marks; eight bytes also fit the terminator and leave one.
    list.getString("text", buffer.data(), 6);
    EXPECT_EQ(buffer, L"abc??");
    list.getString("text", buffer.data(), 8);
    EXPECT_EQ(buffer, std::wstring(L"abc\0?", 5));

    std::string bytes("x\0z", 3);
    list.setBinary("data", bytes.data(), 3);
    // Changing the source after storing it must not change what is read back, so the list has to
    // keep its own copy. The embedded zero shows that the length comes from the size and not from
    // a terminator.
    bytes[0] = '!';
    const void* data = nullptr;
    std::uint32_t size = 0;
    EXPECT_EQ(list.getBinary("text", &data, &size), kResultFalse);
    ASSERT_EQ(list.getBinary("data", &data, &size), kResultOk);
    EXPECT_EQ(std::string(static_cast<const char*>(data), size), std::string("x\0z", 3));
}

} // namespace
} // namespace rb
