/* RUVIZE32: coordinate transformations through compiled transformation
   descriptions. Every function returns 1 for success and 0 for failure; the
   last argument (except for VurOvareGetErrorText) receives 0 or the failure's
   code, whose Swedish text VurOvareGetErrorText hands out. 16-bit values are
   short; on 32-bit Windows every function is __stdcall with plain names. */
#ifndef RUVIZE32_H
#define RUVIZE32_H

#if defined(_WIN32) && !defined(_WIN64)
#define RUVIZE32_CALL __stdcall
#else
#define RUVIZE32_CALL
#endif

#if defined(RUVIZE32_BUILDING) && !defined(_WIN32)
#define RUVIZE32_API __attribute__((visibility("default")))
#else
#define RUVIZE32_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Opens a session on a description file: a bare name is searched for through
   the configured directories, a name with a directory separator is used as
   given. *session receives the session number 0..19, or -1. A session number
   is handed out also when the compile fails; end it with VurOvareEndSession. */
RUVIZE32_API short RUVIZE32_CALL VurOvareInitSession(const char* descriptionFile,
                                                     short* session, short* errorCode);

/* Transforms count points (three doubles each) in place through the session's
   chain. A count of 0 or less changes nothing. */
RUVIZE32_API short RUVIZE32_CALL VurOvareCompute(short session, short count,
                                                 double* points, short* errorCode);

/* Releases the session's transformation and frees its slot. */
RUVIZE32_API short RUVIZE32_CALL VurOvareEndSession(short session, short* errorCode);

/* Copies the text of code into buf (bufSize bytes, NUL included), adding a line
   feed and the failing statement when session holds that compile error.
   Returns 0 only for a null buf. */
RUVIZE32_API short RUVIZE32_CALL VurOvareGetErrorText(short session, short code,
                                                      short bufSize, char* buf);

/* Lists the configuration file's path, then the names of the "SystemPath" keys
   in search order. *list must be null on entry; free it with VurOvareFreeList. */
RUVIZE32_API short RUVIZE32_CALL VurOvareGetSystemPathKeyList(char** list, short* errorCode);

/* Registers file as the description from source to target; a null file
   removes the pair. */
RUVIZE32_API short RUVIZE32_CALL VurOvareSetFileName(const char* source, const char* target,
                                                     const char* file, short* errorCode);

/* Copies the registered description of the pair into file (size bytes), or the
   empty text when the pair is not registered. */
RUVIZE32_API short RUVIZE32_CALL VurOvareGetFileName(const char* source, const char* target,
                                                     short size, char* file, short* errorCode);

/* Lists the source (type 1) or target (type 2) system names in use. */
RUVIZE32_API short RUVIZE32_CALL VurOvareGetUsedSystems(short type, char** list,
                                                        short* errorCode);

/* Lists every registered pair as source, target, description file, sorted;
   *list stays null when nothing is registered. */
RUVIZE32_API short RUVIZE32_CALL VurOvareGetRegisteredTransList(char** list, short* errorCode);

/* Reads the first (type 1) or next (type 2) text of a list into text
   (textSize bytes, NUL included); *cursor is the read position. */
RUVIZE32_API short RUVIZE32_CALL VurOvareGetListItem(short type, char* list, char** cursor,
                                                     char* text, short textSize,
                                                     short* errorCode);

/* Releases a list and sets *list to null; a null *list is no error. */
RUVIZE32_API short RUVIZE32_CALL VurOvareFreeList(char** list, short* errorCode);

/* Lists the ellipsoid catalogue: group, name, axis, inverse flattening per
   entry. Overwrites *list. */
RUVIZE32_API short RUVIZE32_CALL VurOvareGetEllipsoidList(char** list, short* errorCode);

/* Adds or replaces (type 1) or deletes (type 216) the catalogue entry of name
   and rewrites the ellipsoid file sorted by group and name. */
RUVIZE32_API short RUVIZE32_CALL VurOvareSetEllipsoid(short type, const char* group,
                                                      const char* name, const char* axis,
                                                      const char* inverseFlattening,
                                                      short* errorCode);

#ifdef __cplusplus
}
#endif

#endif
