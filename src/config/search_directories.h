// The directories the file search takes for a bare name, listed for a caller
// that wants to say where it looked.
#pragma once

// Calls visit(directory, context) for each "SystemPath" directory in search
// order, as the configuration at configPath gives it; 0 when memory ran out.
int VisitSearchDirectories(const char* configPath, void (*visit)(const char*, void*),
                           void* context);
