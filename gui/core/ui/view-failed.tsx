// Each view fails on its own: a view that throws while it draws shows one short fixed message
// with "Try again" in its place, and the rest of the window keeps working. The boundary logs
// the error once, under the view's name; the page's root leaves caught errors to it.

import type { ReactNode } from "react";
import { ErrorBoundary, type FallbackProps } from "react-error-boundary";
import { Button } from "./button";
import { mergeClassNames } from "./merge-class-names";

export const VIEW_FAILED_TEXT = "This view could not be shown.";

/** What a failed view shows: the fixed text and a button that draws the view again. */
export function ViewFailed({ resetErrorBoundary, className }: Pick<FallbackProps, "resetErrorBoundary"> & { className?: string }) {
  return (
    <div
      role="alert"
      className={mergeClassNames(
        "m-3 flex flex-wrap items-center gap-3 rounded-md border border-destructive/40 bg-destructive/10 px-3 py-2 text-xs",
        className,
      )}
    >
      <span className="text-destructive">{VIEW_FAILED_TEXT}</span>
      <Button className="rounded-md bg-card hover:bg-accent/20" onClick={() => resetErrorBoundary()}>
        Try again
      </Button>
    </div>
  );
}

export interface ViewBoundaryProps {
  /** The view's name, as the console line shows it. */
  name: string;
  /** A change of any of these (another panel, another route) draws the view afresh. */
  resetKeys?: readonly unknown[];
  children?: ReactNode;
}

export function ViewBoundary({ name, resetKeys, children }: ViewBoundaryProps) {
  return (
    <ErrorBoundary
      FallbackComponent={ViewFailed}
      resetKeys={resetKeys ? [...resetKeys] : undefined}
      onError={(error) => console.error(`[${name}] view failed:`, error)}
    >
      {children}
    </ErrorBoundary>
  );
}

/**
 * The root's handler of errors a boundary caught: the view boundaries log their own, with the
 * view's name; anything else is logged as the platform would.
 */
export function logCaughtOutsideViews(error: unknown, info: { errorBoundary?: unknown }): void {
  if (info.errorBoundary instanceof ErrorBoundary) return;
  console.error(error);
}
