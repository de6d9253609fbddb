// The catalogues' "Connect" for a service: no connection flow exists yet, so it is shown
// disabled with "Coming soon".

export function ComingSoonConnect() {
  return (
    <span title="Coming soon" className="shrink-0">
      <button
        type="button"
        disabled
        aria-label="Connect (coming soon)"
        className="rounded border border-border px-2.5 py-1 text-xs opacity-50 cursor-not-allowed"
      >
        Connect
      </button>
    </span>
  );
}
