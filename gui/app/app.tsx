// The root of the page: checks whether the project is set up, boots the Control Room once
// it is, and holds the router.

import { Suspense, useEffect, useState } from "react";
import { BrowserRouter, Navigate, Route, Routes } from "react-router";
import { bootControlRoom } from "../core/store";
import { ONBOARDED_EVENT } from "../core/store/storage-keys";
import { afterFirstFrame, ViewBoundary } from "../core/ui";
import { AppLayout } from "./app-layout";
import { normalizeEntryPath } from "./entry-path";
import { preloadShellViews, SHELL_ROUTES } from "./routes";
import { SplashScreen } from "./splash-screen";
import { checkInitialized } from "./status-check";

export function App() {
  useState(normalizeEntryPath);
  const [ready, setReady] = useState(false);
  const [initialized, setInitialized] = useState<boolean | null>(null);
  // Whether the store holds its first state: until then the Control Room has no figure of the
  // daemon's to show, and the splash stays.
  const [hydrated, setHydrated] = useState(false);

  useEffect(() => {
    let alive = true;
    void checkInitialized().then((value) => {
      if (!alive) return;
      setInitialized(value);
      setReady(true);
    });
    const onOnboarded = () => {
      setInitialized(true);
      void checkInitialized().then((value) => alive && setInitialized(value));
    };
    window.addEventListener(ONBOARDED_EVENT, onOnboarded);
    return () => {
      alive = false;
      window.removeEventListener(ONBOARDED_EVENT, onOnboarded);
    };
  }, []);

  // The pages' code comes in the background once the splash is on screen, while the status
  // check and the first state are still on their way.
  useEffect(() => afterFirstFrame(() => void preloadShellViews()), []);

  useEffect(() => {
    if (!initialized) return;
    let cancelled = false;
    let release: (() => void) | null = null;
    bootControlRoom()
      .then((unsubscribe) => {
        if (cancelled) unsubscribe();
        else release = unsubscribe;
      })
      .catch((error) => console.warn("[App] bootControlRoom failed", error))
      .finally(() => !cancelled && setHydrated(true));
    return () => {
      cancelled = true;
      release?.();
    };
  }, [initialized]);

  if (!ready) return <SplashScreen />;

  const inLayout = SHELL_ROUTES.filter((r) => r.inLayout);
  const outside = SHELL_ROUTES.filter((r) => !r.inLayout);
  return (
    <BrowserRouter>
      <Routes>
        <Route element={initialized && !hydrated ? <SplashScreen /> : <AppLayout />}>
          {inLayout.map(({ path, Page }) =>
            path === "" ? (
              <Route key="index" index element={initialized ? <Page /> : <Navigate to="/onboarding" replace />} />
            ) : (
              <Route key={path} path={path} element={<Page />} />
            ),
          )}
        </Route>
        {outside.map(({ path, Page }) => (
          <Route
            key={path}
            path={path}
            element={
              <ViewBoundary name={`page /${path}`}>
                <Suspense fallback={<SplashScreen />}>
                  <Page />
                </Suspense>
              </ViewBoundary>
            }
          />
        ))}
      </Routes>
    </BrowserRouter>
  );
}
