// Shows the toolkit's controls in their main states.
//
//     gallery [PAGE...]           opens each page in a window
//     gallery --save [PAGE...]    writes each page to build/images/gallery-<page>.png

#include "gallery/GalleryPage.h"
#include "runtime/Exceptions.h"
#include "runtime/Startup.h"
#include "runtime/Text.h"
#include "support/ManualAnimTimer.h"
#include "support/Pictures.h"
#include "support/SaveImage.h"
#include "windowing/Application.h"
#include "windowing/Form.h"

#include <algorithm>
#include <cstdio>

namespace rb {

std::span<const TLayer> ProgramLayers();

namespace {

using TForms = std::vector<TComponentPtr<TForm>>;

// The form owns the page, and the caller's list owns the form, so the returned reference is good
// only while that list lives. Build runs before the page has a parent, and the client size is set
// after it because the page grows as exhibits are added.
TGalleryPage& OpenPage(const TPageEntry& entry, TForms& forms) {
    TForm& form = *forms.emplace_back(MakeComponent<TForm>());
    TGalleryPage& page = *CreateComponent<TGalleryPage>(&form);
    entry.Build(page);
    page.SetParent(&form);
    form.SetCaption(entry.Name);
    form.HandleNeeded();
    form.SetClientSize(page.Width(), page.Height());
    form.Show();
    return page;
}

void SavePage(const TPageEntry& entry) {
    // Declared ahead of the forms, so it is destroyed after them.
    const TManualAnimTimer frames;
    TForms forms;
    TGalleryPage& page = OpenPage(entry, forms);
    frames.Settle();
    std::puts(ToUtf8(SaveImage(*Render(page), L"gallery-" + std::wstring(entry.Name))).c_str());
}

void ShowPages(const std::vector<TPageEntry>& pages) {
    TForms forms;
    for (const TPageEntry& entry : pages)
        OpenPage(entry, forms);
    // A form counts as closed once it is hidden. With no forms at all the condition holds at once.
    Application().RunUntil(
        [&] { return std::ranges::none_of(forms, [](const auto& form) { return form->Visible(); }); });
}

/// All pages for no names.
std::vector<TPageEntry> PagesNamed(const std::vector<std::wstring_view>& names) {
    const std::span<const TPageEntry> all = GalleryPages();
    if (names.empty())
        return {all.begin(), all.end()};
    std::vector<TPageEntry> pages;
    for (const std::wstring_view name : names) {
        // Names must match exactly, case included. Order and repeats are kept, so naming a page
        // twice opens it twice.
        const auto page = std::ranges::find(all, name, &TPageEntry::Name);
        if (page == all.end())
            throw Exception(L"There is no page " + std::wstring(name));
        pages.push_back(*page);
    }
    return pages;
}

int Failures = 0;

void ReportFailure(std::exception_ptr exception) {
    std::fprintf(stderr, "%s\n", ToUtf8(ExceptionMessage(exception)).c_str());
    ++Failures;
}

// Takes the arguments by value because it strips "--save" from them, wherever and however often it
// occurs. What remains are page names, and they are all looked up before the first page is built,
// so an unknown name shows or saves nothing.
void RunGallery(std::vector<std::wstring_view> arguments) {
    const TStartup startup(ProgramLayers());
    Application().OnException = Bind<&ReportFailure>();
    if (std::erase(arguments, L"--save") > 0)
        std::ranges::for_each(PagesNamed(arguments), SavePage);
    else
        ShowPages(PagesNamed(arguments));
}

} // namespace
} // namespace rb

int wmain(int argc, wchar_t** argv) {
    try {
        rb::RunGallery({argv + 1, argv + argc});
    } catch (...) {
        rb::ReportFailure(std::current_exception());
    }
    // The comparison turns the count into an exit code of 0 or 1, however many failures there
    // were.
    return rb::Failures > 0;
}
