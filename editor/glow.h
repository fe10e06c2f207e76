// The main window's glow shadow: its module start, picture objects, attaching and removal.
#pragma once

// ProgramEntry, after FreeGlobals is registered and before RunModuleInit.
void StartGlowModule();
// InitGlobals, right after the indicator tween; FreeGlobals, right after it.
void CreateShadowImages();
void FreeShadowImages();
// OnMainWindowCreated, after the opening transition and before the vocabularies are loaded.
void AttachMainWindowGlow();
// OnExitButton, first of all.
void RemoveMainWindowGlow();
