// The frame of the routed pages: clock, top bar, the daemon banner when the daemon does not
// answer, then the sidebar, its drag handle and the page. Each part of the frame fails on its
// own, as the page does: nothing outside a view can blank the window.

import { Menu } from "lucide-react";
import { Suspense, useCallback, useState } from "react";
import { Outlet, useLocation } from "react-router";
import { DragHandle, mergeClassNames, PageLoading, sizeHandle, ViewBoundary } from "../core/ui";
import { ClockTicker } from "./clock-ticker";
import { DaemonBanner } from "./daemon-banner";
import { Sidebar } from "./sidebar";
import { TopBar } from "./top-bar";

export const SIDEBAR_WIDTH = { initial: 260, min: 180, max: 400 } as const;

export function AppLayout() {
  const [width, setWidth] = useState<number>(SIDEBAR_WIDTH.initial);
  const [collapsed, setCollapsed] = useState(false);
  const [drawerOpen, setDrawerOpen] = useState(false);
  const closeDrawer = useCallback(() => setDrawerOpen(false), []);
  const { pathname } = useLocation();

  return (
    <div className="flex h-screen flex-col overflow-hidden bg-background text-foreground">
      <ClockTicker />
      <ViewBoundary name="top bar">
        <TopBar />
      </ViewBoundary>
      <ViewBoundary name="daemon banner">
        <DaemonBanner />
      </ViewBoundary>
      <div className="relative flex min-h-0 flex-1">
        <button
          type="button"
          aria-label="Open navigation"
          className="fixed left-2 top-2 z-30 rounded-md border border-border bg-card p-1.5 md:hidden"
          onClick={() => setDrawerOpen(true)}
        >
          <Menu className="h-4 w-4" />
        </button>
        {drawerOpen && (
          <button type="button" aria-label="Close navigation" className="fixed inset-0 z-40 bg-black/60 md:hidden" onClick={closeDrawer} />
        )}
        <div
          className={mergeClassNames(
            "fixed inset-y-0 left-0 z-50 w-[min(88vw,20rem)] transition-transform md:static md:z-auto md:w-auto md:translate-x-0",
            drawerOpen ? "translate-x-0" : "-translate-x-full",
          )}
        >
          <ViewBoundary name="sidebar">
            <Sidebar width={width} collapsed={collapsed} onToggleCollapsed={() => setCollapsed((c) => !c)} onNavigate={closeDrawer} />
          </ViewBoundary>
        </div>
        {!collapsed && (
          <DragHandle
            orientation="vertical"
            label="Resize sidebar"
            className="hidden md:block"
            {...sizeHandle(width, SIDEBAR_WIDTH, setWidth, "right")}
          />
        )}
        <main className="min-w-0 flex-1 overflow-y-auto">
          <ViewBoundary name={`page ${pathname}`} resetKeys={[pathname]}>
            <Suspense fallback={<PageLoading />}>
              <Outlet />
            </Suspense>
          </ViewBoundary>
        </main>
      </div>
    </div>
  );
}
