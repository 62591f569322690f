/*
 * Answers the desktop's message boxes from the window runtime. One static RuntimeHost is handed to
 * the platform on each install() and forwards each request to the runtime's ownership, placement
 * and keyboard hand-over.
 */
#include "common/boxhost.h"

#include "common/form.h"
#include "common/placement.h"
#include "common/topstrip.h"
#include "platform/platform.h"

#include <memory>

namespace boxhost {

namespace {

class RuntimeHost final : public platform::BoxHost {
public:
    std::unique_ptr<Hold> hold(QWidget* window) override { return std::make_unique<ScopeHold>(window); }
    void setBoxOwner(QWidget* box, QWidget* window) override { runtime::setBoxOwner(box, window); }
    QSize boxRoom(const QScreen* screen) override {
        // A box may use the placement area less the estimated window frame, so that the box and
        // its frame fit.
        return runtime::placementArea(screen).marginsRemoved(placement::estimatedFrame()).size();
    }
    void centreOn(QWidget* box, const QWidget* window) override { runtime::centreOn(box, window); }
    void closing(QWidget* box, QWidget* window) override { runtime::handOver(box, window); }

private:
    // Holds the box's window under a HandlerScope for as long as the hold lives, and reports
    // whether that scope found the window loaded.
    class ScopeHold final : public Hold {
    public:
        explicit ScopeHold(QWidget* window) : m_scope(window) {}
        bool loaded() const override { return m_scope.loaded(); }

    private:
        HandlerScope m_scope;
    };
};

} // namespace

void install() {
    static RuntimeHost host;
    platform::installBoxHost(&host);
}

} // namespace boxhost
