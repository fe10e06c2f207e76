// The window shadow: a layered glow window that follows a top-level owner window.
#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>

// Attaches, updates or removes the glow of `window`. colour is a COLORREF (0 when omitted); size
// is the band width in pixels (5 when omitted). A size given below 1 removes the shadow and the
// subclassing and returns false. Otherwise the owner's shadow window (made on first use) gets the
// colour and size, is placed and drawn, and the owner is subclassed once so the shadow follows
// it; returns true. False too when window is not a window or the shadow window cannot be made.
// Per-owner state lives in window properties: "Nimbus.WndShadow" and "Nimbus.WndShadow.Proc" on
// the owner, "Nimbus.WndShadow.Color" and "Nimbus.WndShadow.Size" on the shadow window.
bool SetWindowShadow(HWND window, std::optional<COLORREF> colour = std::nullopt,
                     std::optional<std::int32_t> size = std::nullopt);

// Starts GDI+ (version 1) once for the whole process; it is never shut down. Must run before any
// shadow is drawn or any ShadowImage loaded. Returns 0.
std::int32_t ShadowModuleInit();

// Places the owner's shadow window around it and redraws it, or hides it while the owner is
// hidden (visible false, or the owner not visible when omitted), maximised or minimised.
void UpdateShadow(HWND owner, std::optional<bool> visible = std::nullopt);
