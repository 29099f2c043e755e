#pragma once

class CApplication;
class TBaseDLL;

// Writes, once the start-up is over, the platform and the versions of the
// program and of its outside libraries to the trace.
class TInfos {
public:
    // Either binding may be absent; its version is then traced as 0.0.0.
    TInfos(const CApplication& application, const TBaseDLL* resource, const TBaseDLL* web);

private:
    static void TraceSystem();
    static void TraceVersions(const CApplication& application, const TBaseDLL* resource,
                              const TBaseDLL* web);
};
