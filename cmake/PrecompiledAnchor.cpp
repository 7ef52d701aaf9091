// The one source of the object libraries that make the shared precompiled headers.
