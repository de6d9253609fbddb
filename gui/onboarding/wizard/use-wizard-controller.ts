import { useEffect, useState, useSyncExternalStore } from "react";
import { useNavigate } from "react-router";
import { fetchRoute, isDesktopShell } from "../../core/api";
import { controlRoomActions } from "../../core/store";
import { getInstallId } from "../../core/planning/first-work";
import { WizardController, type WizardDeps } from "./controller";

function safeStorage(): WizardDeps["storage"] {
  try {
    return typeof localStorage === "undefined" ? null : localStorage;
  } catch {
    return null;
  }
}

/** One controller per mounted wizard, wired to the page's clients, storage and router. */
export function useWizardController(): WizardController {
  const navigate = useNavigate();
  const [controller] = useState(
    () =>
      new WizardController({
        fetchRoute: (route, options) => fetchRoute(route, options),
        storage: safeStorage(),
        setTimeout: (fn, ms) => setTimeout(fn, ms),
        clearTimeout: (id) => clearTimeout(id),
        now: () => new Date(),
        installId: () => getInstallId(),
        navigate: (path, options) => navigate(path, options),
        dispatchWindowEvent: (name) => window.dispatchEvent(new Event(name)),
        setOwnerAvatar: (seed, style) => controlRoomActions.setOwnerAvatar(seed, style),
        warn: (...args) => console.warn(...args),
        isDesktop: isDesktopShell,
      }),
  );
  useEffect(() => {
    controller.start();
    return () => controller.dispose();
  }, [controller]);
  useSyncExternalStore(controller.subscribe, controller.getState);
  return controller;
}
