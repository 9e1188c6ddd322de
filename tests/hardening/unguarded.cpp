// The control: a program that loads its DLLs the way Windows programs did before the search
// restrictions, a static import of version.dll and oleacc.dll by its bare name. The planted DLLs
// beside it must be loaded, or the test could not see them being loaded by the real programs.
#include <windows.h>

int main() {
    HMODULE accessibility = LoadLibraryA("oleacc.dll");
    DWORD ignored = 0;
    char system[MAX_PATH];
    GetSystemDirectoryA(system, sizeof system);
    lstrcatA(system, "\\kernel32.dll");
    DWORD size = GetFileVersionInfoSizeA(system, &ignored);
    return accessibility && size ? 0 : 1;
}
