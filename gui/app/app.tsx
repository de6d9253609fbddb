// The root of the page: checks whether the project is set up, boots the Control Room once
// it is, and holds the router.

import { Suspense, useEffect, useState } from "react";
import { BrowserRouter, Navigate, Route, Routes } from "react-router";
import { bootControlRoom } from "../core/store";
import { ViewBoundary } from "../core/ui";
import { AppLayout } from "./app-layout";
import { normalizeEntryPath } from "./entry-path";
import { SHELL_ROUTES } from "./routes";
import { SplashScreen } from "./splash-screen";
import { checkInitialized, ONBOARDED_EVENT } from "./status-check";

export function App() {
  useState(normalizeEntryPath);
  const [ready, setReady] = useState(false);
  const [initialized, setInitialized] = useState<boolean | null>(null);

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

  useEffect(() => {
    if (!initialized) return;
    let cancelled = false;
    let release: (() => void) | null = null;
    bootControlRoom()
      .then((unsubscribe) => {
        if (cancelled) unsubscribe();
        else release = unsubscribe;
      })
      .catch((error) => console.warn("[App] bootControlRoom failed", error));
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
        <Route element={<AppLayout />}>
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
