import { PROVIDER_CATEGORIES, providerById, providersIn } from "../steps/providers";
import { BrandIcon, mergeClassNames } from "../wizard/kit";
import type { ConnectionsAction, ConnectionsStepState } from "./connections";

export interface ProviderCatalogueProps {
  state: ConnectionsStepState;
  dispatch(action: ConnectionsAction): void;
}

function KeyEntry({ id, state, dispatch }: { id: string } & ProviderCatalogueProps) {
  const entry = providerById(id);
  if (!entry?.credential) return null;
  return (
    <div className="wz-key-entry">
      <div className="wz-key-entry-row">
        <code>{entry.credential}</code>
        {entry.keyUrl ? (
          <a href={entry.keyUrl} target="_blank" rel="noopener noreferrer">
            Get key
          </a>
        ) : null}
      </div>
      <input
        type="password"
        autoComplete="off"
        aria-label={`${entry.name} key`}
        placeholder="Paste your key"
        value={state.keys[id] ?? ""}
        onChange={(e) => dispatch({ type: "setKey", id, value: e.target.value })}
      />
    </div>
  );
}

/** The catalogue by category; a selected entry with a key opens its key field. */
export function ProviderCatalogue({ state, dispatch }: ProviderCatalogueProps) {
  return (
    <div className="wz-harness-list">
      {PROVIDER_CATEGORIES.map((category) => (
        <div key={category.id} className="wz-harness-category">
          <div className="wz-harness-category-title">{category.heading}</div>
          <div className="wz-harness-grid">
            {providersIn(category.id).map((entry) => {
              const selected = state.selected.includes(entry.id);
              return (
                <button
                  key={entry.id}
                  type="button"
                  aria-pressed={selected}
                  className={mergeClassNames("wz-harness-item wz-harness-chip", selected && "selected")}
                  onClick={() => dispatch({ type: "toggle", id: entry.id })}
                >
                  <BrandIcon icon={entry.icon} className="icon" />
                  <span className="wz-harness-name">{entry.name}</span>
                  {entry.credential ? null : <span className="wz-harness-badge">SELF-HOSTED</span>}
                </button>
              );
            })}
          </div>
          {state.openKeyFor && providerById(state.openKeyFor)?.category === category.id ? (
            <KeyEntry id={state.openKeyFor} state={state} dispatch={dispatch} />
          ) : null}
        </div>
      ))}
    </div>
  );
}
