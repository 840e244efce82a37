#pragma once

// The one way to include windows.h. Code calls the wide functions by their full names (SendMessageW), so the macros
// that pick between the two variants are removed: they would silently rename members such as TCanvas::TextOut.

#include <windows.h>

#undef AppendMenu
#undef CopyFile
#undef CreateDirectory
#undef CreateEvent
#undef CreateFile
#undef CreateFont
#undef CreateProcess
#undef CreateWindow
#undef DeleteFile
#undef DispatchMessage
#undef DrawState
#undef DrawText
#undef FindText
#undef FindWindow
#undef FormatMessage
#undef GetCharWidth
#undef GetClassInfo
#undef GetClassName
#undef GetCurrentTime
#undef GetMessage
#undef GetObject
#undef GetProp
#undef GetTextMetrics
#undef InsertMenu
#undef InsertMenuItem
#undef LoadBitmap
#undef LoadCursor
#undef LoadIcon
#undef LoadImage
#undef LoadLibrary
#undef LoadString
#undef MessageBox
#undef MoveFile
#undef OpenEvent
#undef PeekMessage
#undef PostMessage
#undef RemoveDirectory
#undef ReplaceFile
#undef SearchPath
#undef SendMessage
#undef SetProp
#undef TextOut
#undef Yield
