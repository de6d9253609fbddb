// The import screen's state: the form reset from the address, one screening at a time, the
// chosen verdict and its filing, then the audit page.

import { useCallback, useEffect, useRef, useState } from "react";
import { useLocation, useNavigate } from "react-router";
import { errorMessage, postRoute } from "../../core/api";
import {
  FILED_REDIRECT_MS,
  finalizeBody,
  formFromQuery,
  NO_REPORT,
  roleSlug,
  runScreening,
  screenView,
  type HealthReport,
  type ImportForm,
  type ScreenView,
  type Verdict,
} from "./screening";

/** The view of a report, or the fixed failure text when the report cannot be read. */
function viewOfReport(report: HealthReport, values: ImportForm): ScreenView {
  try {
    return screenView(report, values);
  } catch {
    throw new Error(NO_REPORT);
  }
}

export interface ImportScreenTimers {
  sleep(ms: number): Promise<void>;
  later(fn: () => void, ms: number): void;
}

const realTimers: ImportScreenTimers = {
  sleep: (ms) => new Promise((resolve) => setTimeout(resolve, ms)),
  later: (fn, ms) => void setTimeout(fn, ms),
};

export function useImportScreen(timers: ImportScreenTimers = realTimers) {
  const { search } = useLocation();
  const navigate = useNavigate();
  const [form, setForm] = useState<ImportForm>(() => formFromQuery(new URLSearchParams(search)));
  const [screening, setScreening] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const [report, setReport] = useState<HealthReport | null>(null);
  // The form's values the shown report was screened with: filing sends these, not later edits.
  const [screened, setScreened] = useState<ImportForm | null>(null);
  const [view, setView] = useState<ScreenView | null>(null);
  const [verdict, setVerdict] = useState<Verdict | null>(null);
  const [filing, setFiling] = useState(false);
  const [filed, setFiled] = useState(false);
  const [fileError, setFileError] = useState<string | null>(null);
  const running = useRef(false);
  // A query that arrived while another one was being screened: screened next, and the running
  // one's report, which belongs to the older query, is dropped.
  const waiting = useRef<ImportForm | null>(null);
  const screenedQuery = useRef<string | null>(null);
  const live = useRef(true);
  useEffect(() => {
    live.current = true;
    return () => {
      live.current = false;
    };
  }, []);

  const screen = useCallback(
    async (values: ImportForm) => {
      if (values.sourcePath.trim() === "") return;
      if (running.current) {
        waiting.current = values;
        return;
      }
      running.current = true;
      setScreening(true);
      setError(null);
      setView(null);
      setReport(null);
      setScreened(null);
      setVerdict(null);
      setFiled(false);
      setFileError(null);
      try {
        const done = await runScreening(values, { post: (route, body) => postRoute(route, body), sleep: timers.sleep });
        if (!live.current || waiting.current) return;
        const shown = viewOfReport(done, values);
        setReport(done);
        setScreened(values);
        setView(shown);
      } catch (failure) {
        if (live.current && !waiting.current) setError(errorMessage(failure));
      } finally {
        running.current = false;
        const next = waiting.current;
        waiting.current = null;
        if (live.current) {
          setScreening(false);
          if (next) void screen(next);
        }
      }
    },
    [timers],
  );

  // The address sets the form; a source path in it starts the screening, once per address.
  useEffect(() => {
    const values = formFromQuery(new URLSearchParams(search));
    setForm(values);
    if (values.sourcePath.trim() !== "" && screenedQuery.current !== search) {
      screenedQuery.current = search;
      void screen(values);
    }
  }, [search, screen]);

  const file = async () => {
    if (!verdict || !report || !view || !screened || filing || filed) return;
    setFiling(true);
    setFileError(null);
    try {
      await postRoute("doctor/finalize", finalizeBody(report, verdict, screened, view));
      setFiled(true);
      timers.later(() => navigate("/audit"), FILED_REDIRECT_MS);
    } catch (failure) {
      setFileError(errorMessage(failure));
    } finally {
      setFiling(false);
    }
  };

  return {
    form,
    setField: (patch: Partial<ImportForm>) =>
      setForm((f) => ({ ...f, ...patch, ...(patch.intendedTitle !== undefined ? { roleSlug: roleSlug(patch.intendedTitle) } : {}) })),
    screening,
    error,
    report,
    view,
    verdict,
    filing,
    filed,
    fileError,
    run: () => void screen(form),
    choose: (v: Verdict) => {
      setVerdict(v);
      setFileError(null);
    },
    file: () => void file(),
  };
}

export type ImportScreenState = ReturnType<typeof useImportScreen>;
