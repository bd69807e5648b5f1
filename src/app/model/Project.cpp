/*
 * Function-local statics hold the run's one project and document state, created on first use.
 */
#include "model/Project.h"

vdl::ProjectData& Project()
{
    static vdl::ProjectData data;
    return data;
}

vdl::DocumentStatus& Document()
{
    static vdl::DocumentStatus status;
    return status;
}
