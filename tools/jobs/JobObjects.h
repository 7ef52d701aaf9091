// Builds the Jobs prefab: per job its spawn point and its two checkpoints with their markers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "JobPlan.h"

namespace game::jobgen {

class JobObjects {
public:
    // The id of the shared "Stop here" sign's instance, and the path of the panel it shows.
    static constexpr std::string_view kStopSignId = "stop-here";
    static constexpr std::string_view kStopSignPanel = "stop-here/panel";

    // "JOB_PELKAN_1" -> "job-pelkan-1", the prefix of the job's object ids.
    static std::string IdPrefix(const std::string& jobId);

    static Json Prefab(const std::vector<Job>& jobs);

private:
    static Json Checkpoint(const std::string& id, std::string_view name, const JobPlace& stop,
                           bool pickUp);
    // The painted stop area and a sign at each end of it on the pavement.
    static Json Markers(const JobPlace& stop, bool pickUp);
    static Json Sign(float kerbSide, float kerbHeight, float along, std::string_view board);
    static Json Mesh(std::string_view name, std::string_view mesh, glm::vec3 position,
                     glm::vec3 scale, std::string_view material, bool castShadows);
};

}  // namespace game::jobgen
