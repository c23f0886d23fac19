// The directories the file search takes for a bare name, in its order.
#pragma once

// Calls visit(directory, context) for each "SystemPath" directory in search
// order, as the configuration at configPath gives it, until visit returns
// true; 0 when memory ran out.
int VisitSearchDirectories(const char* configPath, bool (*visit)(const char*, void*),
                           void* context);
