/*
 * Remembers the view last switched to, so that the next Switch() can turn it off before turning on
 * its own. Views are looked up by name through the injected holder, so injection must come before
 * any of these calls. Initialize() belongs before the first Switch(), since it may turn every
 * camera off.
 */
#include "flow/cameras/cameras_switcher.h"

namespace keyhole::flow {

void CamerasSwitcher::Initialize() {
    if (!deactivateAllOnStart) return;
    for (VirtualCamera* camera : _holder->cameras) camera->SetActive(false);
}

void CamerasSwitcher::Switch(CameraName name) {
    // Off comes before the lookup, so an unknown name still hides the old view.
    if (_currentCamera) _currentCamera->SetActive(false);
    _currentCamera = (*_holder)[name];
    if (_currentCamera) _currentCamera->SetActive(true);
}

engine::VirtualCamera* CamerasSwitcher::GetCamera(CameraName name) const {
    const VirtualCamera* named = (*_holder)[name];
    return named ? named->Camera.Get() : nullptr;
}

void CamerasSwitcher::HideCameras(const std::vector<CameraName>& names) {
    for (const CameraName name : names) {
        VirtualCamera* camera = (*_holder)[name];
        if (camera) camera->SetActive(false);
        if (camera == _currentCamera.Get()) _currentCamera = nullptr;
    }
}

void CamerasSwitcher::HideCamera(CameraName name) {
    _currentCamera = nullptr;
    HideCameras({name});
}

}  // namespace keyhole::flow
