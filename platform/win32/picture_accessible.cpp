// The accessible object of the settings picture on Win32: the standard object of a client window
// (oleacc's CreateStdAccessibleObject), with the name, description and role the picture gives.
// oleacc and oleaut32 are loaded on the first WM_GETOBJECT: a start without a screen reader or
// other accessibility client loads neither. Both come from the system folder only.
#include "platform/win32/win32_api.h"

#include <new>

#include <ole2.h>
#include <oleacc.h>

#include "platform/win32/picture_accessible.h"
#include "platform/win32/system_library.h"

namespace platform::picture {
namespace {

using CreateStdFn = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using LresultFn = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using AllocStringFn = BSTR(WINAPI*)(const OLECHAR*);

struct AccessApi {
    CreateStdFn createStd = nullptr;
    LresultFn lresultFromObject = nullptr;
    AllocStringFn allocString = nullptr;
};

// Loaded once, on the window's own thread. Not a function-local static with an initialiser: its
// thread-safe guard would link the C++ exception runtime, about 90 KiB.
AccessApi g_api;
bool g_apiLoaded = false;

const AccessApi& Api() {
    if (!g_apiLoaded) {
        g_apiLoaded = true;
        HMODULE oleacc = LoadSystemLibrary(L"oleacc.dll");
        HMODULE oleaut = LoadSystemLibrary(L"oleaut32.dll");
        g_api.createStd = LibraryFunction<CreateStdFn>(oleacc, "CreateStdAccessibleObject");
        g_api.lresultFromObject = LibraryFunction<LresultFn>(oleacc, "LresultFromObject");
        g_api.allocString = LibraryFunction<AllocStringFn>(oleaut, "SysAllocString");
    }
    return g_api;
}

// IID_IAccessible, IID_IDispatch and IID_IUnknown, spelled out so that no GUID library is linked.
constexpr GUID kIidAccessible = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};
constexpr GUID kIidDispatch = {
    0x00020400, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID kIidUnknown = {
    0x00000000, 0x0000, 0x0000, {0xc0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

bool SameGuid(REFIID a, const GUID& b) {
    return ::memcmp(&a, &b, sizeof b) == 0;
}

bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The window's name, and the description after it; null when the window keeps none.
const wchar_t* KeptName(HWND window) {
    return reinterpret_cast<const wchar_t*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
}

const wchar_t* KeptDescription(HWND window) {
    const wchar_t* name = KeptName(window);
    return name ? name + ::lstrlenW(name) + 1 : nullptr;
}

// The standard client object of the window, with the picture's own name, description and role.
class PictureAccessible final : public IAccessible {
public:
    PictureAccessible(HWND window, IAccessible* standard)
        : m_window(window), m_standard(standard) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (!object)
            return E_POINTER;
        if (SameGuid(riid, kIidAccessible) || SameGuid(riid, kIidDispatch) ||
            SameGuid(riid, kIidUnknown)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return m_standard->QueryInterface(riid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ::InterlockedIncrement(&m_refs); }
    ULONG STDMETHODCALLTYPE Release() override {
        LONG left = ::InterlockedDecrement(&m_refs);
        if (left == 0) {
            m_standard->Release();
            this->~PictureAccessible();
            ::HeapFree(::GetProcessHeap(), 0, this);
        }
        return static_cast<ULONG>(left);
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return m_standard->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override {
        return m_standard->GetTypeInfo(index, lcid, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid,
                                            DISPID* ids) override {
        return m_standard->GetIDsOfNames(riid, names, count, lcid, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags,
                                     DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argError) override {
        return m_standard->Invoke(id, riid, lcid, flags, params, result, exception, argError);
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (!IsSelf(child))
            return m_standard->get_accName(child, name);
        return Own(KeptName(m_window), name);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (!IsSelf(child))
            return m_standard->get_accDescription(child, description);
        return Own(KeptDescription(m_window), description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!IsSelf(child) || !role)
            return m_standard->get_accRole(child, role);
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_GRAPHIC;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return m_standard->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return m_standard->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return m_standard->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return m_standard->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return m_standard->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return m_standard->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return m_standard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return m_standard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return m_standard->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return m_standard->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return m_standard->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return m_standard->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override {
        return m_standard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return m_standard->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
        return m_standard->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return m_standard->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return m_standard->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return m_standard->put_accValue(child, value);
    }

private:
    static HRESULT Own(const wchar_t* text, BSTR* out) {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (!text || !*text)
            return S_FALSE;
        *out = Api().allocString(text);
        return *out ? S_OK : E_OUTOFMEMORY;
    }

    LONG m_refs = 1;
    HWND m_window;
    IAccessible* m_standard;
};

} // namespace

Buffer<wchar_t> MakeAccessibleText(const char* name, const char* description) {
    // Each with its final zero.
    int nameLength = ::MultiByteToWideChar(CP_ACP, 0, name, -1, nullptr, 0);
    int descriptionLength = ::MultiByteToWideChar(CP_ACP, 0, description, -1, nullptr, 0);
    Buffer<wchar_t> text;
    if (nameLength <= 0 || descriptionLength <= 0 ||
        !text.Resize(static_cast<std::size_t>(nameLength) +
                     static_cast<std::size_t>(descriptionLength)))
        return text;
    ::MultiByteToWideChar(CP_ACP, 0, name, -1, text.Get(), nameLength);
    ::MultiByteToWideChar(CP_ACP, 0, description, -1, text.Get() + nameLength, descriptionLength);
    return text;
}

void KeepAccessibleText(HWND window, Buffer<wchar_t> text) {
    auto* before = reinterpret_cast<wchar_t*>(
        ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(text.Release())));
    Buffer<wchar_t>::Adopt(before, 0); // freed here
}

void DropAccessibleText(HWND window) {
    KeepAccessibleText(window, Buffer<wchar_t>());
}

LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam) {
    const AccessApi& api = Api();
    if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT) || !api.createStd ||
        !api.lresultFromObject || !api.allocString)
        return ::DefWindowProcA(window, WM_GETOBJECT, wParam, lParam);
    IAccessible* standard = nullptr;
    if (FAILED(api.createStd(window, OBJID_CLIENT, kIidAccessible,
                             reinterpret_cast<void**>(&standard))) ||
        !standard)
        return 0;
    void* memory = ::HeapAlloc(::GetProcessHeap(), 0, sizeof(PictureAccessible));
    if (!memory) {
        standard->Release();
        return 0;
    }
    auto* object = new (memory) PictureAccessible(window, standard);
    LRESULT result = api.lresultFromObject(kIidAccessible, wParam, object);
    object->Release(); // LresultFromObject holds its own reference
    return result;
}

} // namespace platform::picture
