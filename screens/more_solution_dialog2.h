#pragma once
// The continue page between a win with fewer than three stars and its result page: the level
// and its stars, and a rewarded hint video that opens the result page straight into the
// community view of other players' solutions; declining opens the plain result page.

#include "level/more_solution_dialog2_context.h"
#include "screens/more_solution_dialog2_base.h"

namespace bm {

class MoreSolutionDialog2 : public ContinuePage<MoreSolutionDialog2Context> {
public:
    static constexpr const char* kName = "MoreSolutionDialog2";

    void Show() override;
    void OnVideoButtonClicked();
};

}  // namespace bm
