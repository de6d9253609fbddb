// Test page: the wizard at /onboarding behind a recording fake of the desktop bridge, and a
// marker page at "/" where a launched wizard lands.
import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import { BrowserRouter, Route, Routes } from "react-router";
import "../../styles.css";
import { setBridgeModules } from "../../core/api/bridge-loader";
import { DESKTOP_BRIDGE_GLOBAL } from "../../core/api/environment";
import { OnboardingWizard } from "../../onboarding/wizard";
import { installPageBridge } from "./page-bridge";

installPageBridge(window, setBridgeModules, DESKTOP_BRIDGE_GLOBAL);

function ControlRoomMarker() {
  return <main data-testid="control-room">Control Room</main>;
}

createRoot(document.getElementById("root")!).render(
  <StrictMode>
    <BrowserRouter>
      <Routes>
        <Route index element={<ControlRoomMarker />} />
        <Route path="onboarding" element={<OnboardingWizard />} />
      </Routes>
    </BrowserRouter>
  </StrictMode>,
);
