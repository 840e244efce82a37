#pragma once

#include "plugin/vst3/Vst3ModuleHolder.h"
#include "runtime/Handles.h"
#include "runtime/InterfacePtr.h"

#include <string>

namespace rb {

/// A VST 3 module file, as the font service library opens it for us. A fault in the module is raised as EExternalFault.
class TVst3Module {
public:
    TVst3Module() = default;
    TVst3Module(const TVst3Module&) = delete;
    TVst3Module& operator=(const TVst3Module&) = delete;
    ~TVst3Module();

    /// False without the library, for a file that is no module, and for a module without a factory.
    bool Open(const std::wstring& path);
    /// Unloads the module, so every object that came from it must have been released.
    void ReleaseModule();

    /// These three need an open module.
    IPluginFactory& Factory() const { return *FHolder->Factory; }
    IPluginFactory2* Factory2() const { return FHolder->Factory2; }
    TInterfacePtr<IPlugView> CreateView(IEditController& controller, const char* name) const;

private:
    TCreateVst3InstanceProc BindCreateVST3Instance();

    TLibraryHandle FLibrary; ///< The holder's code is in it.
    IVst3ModuleHolder* FHolder = nullptr;
};

} // namespace rb
