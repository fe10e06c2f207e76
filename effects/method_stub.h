// Executable stubs through which Windows calls an operation of one particular object.
#pragma once

// The operation a stub enters, given the object the stub was built for.
using StubOperation = void (*)(void* object);

// Code address of a new stub bound to object and operation, or nullptr when the operation is
// null or no executable memory can be had. The stub can be handed to Windows as any callback
// with up to four integer arguments and no result (a TIMERPROC, for one): it ignores those
// arguments and calls operation(object) with the default floating-point state (MXCSR 0x1F80;
// the x87 unit as FNINIT leaves it, control word 0x037F, which is also what MinGW programs
// start with), then gives the caller back its own MXCSR and x87 control word.
// Stubs are never freed: Windows may still hold the address after the object is gone.
void* BuildMethodThunk(void* object, StubOperation operation);

// The exit part that all stubs share, made on the first call and kept for the process's life;
// nullptr when it cannot be made.
void* GetGenericThunk();
